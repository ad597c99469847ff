// The page's look in headless chromium: the About window and its butterfly,
// the magic squares' marker while a cell's prompt is open, high contrast as
// the system asks for it and through « Affichage », and the contrast of every
// text shown then.
//   node web/tests/look.test.mjs build-web/site
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { after, before, test } from "node:test";

import { openSite, siteInBrowser } from "./browser.mjs";
import { loadTestsModule } from "./load.mjs";
import { decodePng } from "./png.mjs";

const held = siteInBrowser(resolve(process.argv[2]), { before, after });
// The logic's measures and the puzzles' solutions, which the page has not.
const tests = await loadTestsModule();

// Media features as the system would give them, through the protocol:
// puppeteer's own emulateMediaFeatures knows no prefers-contrast.
async function emulate(page, features) {
  page.cdp ??= await page.createCDPSession();
  await page.cdp.send("Emulation.setEmulatedMedia", { features });
}

// A page with the media features emulated before it loads.
const openPage = (media = []) => openSite(held, (page) => (media.length ? emulate(page, media) : null));

const focused = (page) => page.evaluate(() => document.activeElement?.dataset.name ?? document.activeElement?.tagName);
const closed = (page) => page.waitForFunction(() => !document.querySelector("dialog[open]:not(.about)"));
const state = (page) => page.evaluate(() => window.torvelinChooser.current().session.state());
const chooseItem = async (page, windowSelector, menu, item) => {
  await page.click(`${windowSelector} [data-name="${menu}"]`);
  await page.click(`${windowSelector} [data-name="${item}"]`);
};
const chooser = '#windows > [data-name="intro"]';
const gameShown = "#windows > .window:not([hidden]):not([data-name='intro'])";

// A game started from its chooser button, the number typed over the default.
async function startGame(page, game, number) {
  await page.click(`button[data-game="${game}"]`);
  await page.waitForSelector("dialog[open] input");
  await page.keyboard.type(number);
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.torvelinChooser.current() !== null);
}

const about = (page) =>
  page.evaluate(() => {
    const d = /** @type {NodeListOf<HTMLDialogElement>} */ (document.querySelectorAll("dialog.about"));
    return { count: d.length, open: d[0]?.open ?? false, modal: d[0]?.matches(":modal") ?? false, picture: d[0]?.querySelector("[data-name='Image3']").getAttribute("src") };
  });

// The pictures the butterfly shows over a second.
const picturesSeen = (page) =>
  page.evaluate(
    () =>
      new Promise((done) => {
        const seen = new Set();
        const picture = document.querySelector("dialog.about [data-name='Image3']");
        const t = setInterval(() => seen.add(picture.getAttribute("src")), 20);
        setTimeout(() => (clearInterval(t), done([...seen].sort())), 1000);
      }),
  );

test("About opens from the chooser, beats its wings, leaves the chooser usable and closes with OK", async () => {
  const page = await openPage();
  const layout = await page.evaluate(() => window.torvelin.aboutLayout());
  await chooseItem(page, chooser, "Info1", "APROPOSDE1");
  assert.deepEqual(await about(page), { count: 1, open: true, modal: false, picture: layout.open });
  assert.equal(await focused(page), layout.ok.name, "OK has the focus");
  const texts = await page.$$eval("dialog.about .label", (ls) => ls.map((l) => l.textContent));
  assert.deepEqual(texts, layout.labels.map((l) => l.caption));
  assert.deepEqual(await picturesSeen(page), [layout.closed, layout.open].sort(), "the picture changes");

  // Not modal: a game starts from the chooser under it; asked again, the
  // same About takes the focus.
  await startGame(page, "carre3", "10");
  const cell = await focused(page);
  await chooseItem(page, gameShown, "Info1", "APROPOSDE1");
  assert.equal((await about(page)).count, 1);
  assert.equal(await focused(page), layout.ok.name);
  await page.keyboard.press("Enter");
  assert.equal((await about(page)).open, false);
  assert.equal(await focused(page), cell, "the focus is back on the cell the player asked for About from");
  await page.done();
});

test("About from a game stays open when the game closes, and Escape closes it", async () => {
  const page = await openPage();
  await startGame(page, "grille", "7");
  const cell = await focused(page);
  await chooseItem(page, gameShown, "Info1", "APROPOSDE1");
  assert.equal((await about(page)).open, true);
  await page.keyboard.press("Escape");
  assert.equal((await about(page)).open, false);
  assert.equal(await focused(page), cell);

  await chooseItem(page, gameShown, "Info1", "APROPOSDE1");
  await chooseItem(page, gameShown, "Fichier1", "Quiter2");
  assert.equal(await page.evaluate(() => window.torvelinChooser.current()), null);
  assert.equal((await about(page)).open, true, "closing the game leaves About open");
  await page.focus("dialog.about button");
  await page.keyboard.press("Escape");
  assert.equal((await about(page)).open, false);
  assert.equal(await page.evaluate(() => document.activeElement.closest(".client")?.closest(".window")?.dataset.name), "intro",
    "the game's window gone, the focus goes to the chooser");
  await page.done();
});

test("the butterfly stands still where the system asks for reduced motion", async () => {
  const page = await openPage([{ name: "prefers-reduced-motion", value: "reduce" }]);
  const layout = await page.evaluate(() => window.torvelin.aboutLayout());
  await chooseItem(page, chooser, "Info1", "APROPOSDE1");
  assert.deepEqual(await picturesSeen(page), [layout.open]);
  await page.done();
});

// A cell's prompt opened with Enter on the focused cell, what the cell holds
// while it is open, and after "8" is typed.
async function promptOnCell(page) {
  const button = await page.evaluate(() => Number(document.activeElement.dataset.name.replace("BitBtn", "")));
  await page.keyboard.press("Enter");
  await page.waitForSelector("dialog[open] input");
  const cell = `${gameShown} [data-name="BitBtn${button}"]`;
  const during = await page.$eval(cell, (c) => [...c.querySelectorAll("img")].map((i) => [i.getAttribute("src"), i.width, i.height]));
  await page.keyboard.type("8");
  await page.keyboard.press("Enter");
  await closed(page);
  const afterwards = await page.$eval(cell, (c) => [c.querySelectorAll("img").length, c.textContent]);
  return { during, afterwards };
}

test("a magic square's cell shows the window's marker while its prompt is open, other games none", async () => {
  const page = await openPage();
  const markers = { carre3: "marker_bolt.svg", carre4: "marker_candle.svg", carre5: "marker_firecracker.svg", carre6: "marker_fish.svg", croises: null, grille: null };
  for (const [game, marker] of Object.entries(markers)) {
    const layout = await page.evaluate((g) => window.torvelin.gameLayout(g), game);
    await startGame(page, game, game === "croises" ? "12" : "10");
    const { during, afterwards } = await promptOnCell(page);
    assert.deepEqual(during, marker ? [[marker, layout.markerWidth, layout.markerHeight]] : [], game);
    assert.deepEqual(afterwards, [0, "8"], `${game}: the marker is gone, the typed text shown`);
    await chooseItem(page, gameShown, "Fichier1", "Quiter2");
  }
  await page.done();
});

// The computed look of every cell of the game on screen, given or to fill.
const cellLooks = (page) =>
  page.evaluate(() => {
    const w = window.torvelinChooser.current();
    return w.session.state().cells.flatMap((c, i) => {
      if (c.kind === null) return [];
      const style = getComputedStyle(w.cells.get(i + 1));
      return [{ button: i + 1, given: c.given, colour: style.color, bold: Number(style.fontWeight) >= 700 }];
    });
  });

const rgbText = (hex) => `rgb(${[1, 3, 5].map((i) => Number.parseInt(hex.slice(i, i + 2), 16)).join(", ")})`;

// Every text shown, with its colour and the colour it is drawn on, as "#rrggbb".
const textsShown = (page) =>
  page.evaluate(() => {
    const hex = (css) => {
      const [r, g, b, a = 1] = css.match(/[\d.]+/g).map(Number);
      return a === 0 ? null : `#${[r, g, b].map((v) => v.toString(16).padStart(2, "0")).join("")}`;
    };
    const backgroundOf = (e) => {
      for (; e; e = e.parentElement) {
        const b = hex(getComputedStyle(e).backgroundColor);
        if (b) return b;
      }
      return "#ffffff";
    };
    const found = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let t = walker.nextNode(); t; t = walker.nextNode()) {
      const e = t.parentElement;
      if (!t.textContent.trim() || !e.checkVisibility({ visibilityProperty: true })) continue;
      if (e.closest(".unseen")) continue;  // said, not shown
      found.push({ text: t.textContent.trim(), colour: hex(getComputedStyle(e).color), on: backgroundOf(e) });
    }
    return found;
  });

async function assertReadable(page, where) {
  const texts = await textsShown(page);
  assert.ok(texts.length > 0, where);
  for (const t of texts) {
    const ratio = tests.contrastRatio(t.colour, t.on);
    assert.ok(ratio >= 4.5, `${where}: « ${t.text} » ${t.colour} on ${t.on} is ${ratio.toFixed(2)} : 1`);
  }
}

// The cells drawn as the logic's high-contrast look says: given cells in one
// colour and bold, cells to fill in another and regular. Where the system
// forces its colours, the browser draws them and the weights tell the cells
// apart.
async function assertHighContrastCells(page, forced = false) {
  const given = await page.evaluate(() => window.torvelin.highContrastLook(true));
  const toFill = await page.evaluate(() => window.torvelin.highContrastLook(false));
  const looks = await cellLooks(page);
  assert.ok(looks.some((l) => l.given) && looks.some((l) => !l.given));
  for (const l of looks) {
    const expected = l.given ? given : toFill;
    const colour = forced ? l.colour : rgbText(expected.colour);
    assert.deepEqual({ colour: l.colour, bold: l.bold }, { colour, bold: expected.bold }, `cell ${l.button}`);
  }
}

test("the system's ask for more contrast draws the cells in high contrast and every text readable", async () => {
  for (const media of [[{ name: "prefers-contrast", value: "more" }], [{ name: "forced-colors", value: "active" }]]) {
    const page = await openPage(media);
    assert.equal(await page.evaluate(() => document.documentElement.classList.contains("contrast")), true, media[0].name);
    await assertReadable(page, "chooser");
    await page.click(`${chooser} [data-name="Fichier1"]`);
    await assertReadable(page, "Fichier open");
    await page.keyboard.press("Escape");
    await chooseItem(page, chooser, "Info1", "APROPOSDE1");
    await assertReadable(page, "About");
    await page.click("dialog.about button");
    await chooseItem(page, chooser, "Fichier1", "Imprimerdesfiches1");
    await page.waitForSelector("dialog[open]:not(.about)");
    await assertReadable(page, "Imprimer des fiches");
    await page.keyboard.press("Escape");
    await closed(page);
    await chooseItem(page, chooser, "Rgledesjeux1", (await page.evaluate(() => window.torvelin.chooserLayout().menuBar.menus.find((m) => m.name === "Rgledesjeux1").items[0].name)));
    await page.waitForSelector("dialog[open]:not(.about)");
    await assertReadable(page, "a rule");
    await page.keyboard.press("Enter");
    await closed(page);
    for (const [game, number] of [["carre4", "10"], ["croises", "12"], ["grille", "7"]]) {
      await startGame(page, game, number);
      // The prompt of a cell to fill, open; then its number typed.
      await page.keyboard.press("Enter");
      await page.waitForSelector("dialog[open] input");
      await assertReadable(page, `${game}, a prompt open`);
      await page.keyboard.type("3");
      await page.keyboard.press("Enter");
      await closed(page);
      await assertHighContrastCells(page, media[0].name === "forced-colors");
      if (media[0].name === "forced-colors") {
        // Shadows are not drawn there: the cells keep an outline, the focus a ring.
        const drawn = await page.evaluate(() => {
          const w = window.torvelinChooser.current();
          const focused = getComputedStyle(document.activeElement);
          return {
            outlined: [...w.cells.values()].every((c) => Number.parseFloat(getComputedStyle(c).borderTopWidth) >= 1),
            ring: focused.outlineStyle !== "none" && Number.parseFloat(focused.outlineWidth) >= 2,
          };
        });
        assert.deepEqual(drawn, { outlined: true, ring: true }, game);
      }
      await assertReadable(page, `${game}, ${media[0].name}`);
      await chooseItem(page, gameShown, "Fichier1", "Quiter2");
    }
    await page.done();
  }
});

// The colours the cells show, and the layout's colours the session gives them.
const layoutColours = async (page) => {
  const cells = (await state(page)).cells;
  const looks = await cellLooks(page);
  return [looks.map((l) => l.colour), looks.map((l) => rgbText(cells[l.button - 1].colour))];
};

test("« Contraste élevé » turns high contrast on and off, over the system's ask, and is remembered", async () => {
  const page = await openPage();
  const item = `${chooser} [data-name="Contrasteleve1"]`;
  const reload = async () => {
    await page.reload({ waitUntil: "load" });
    await page.waitForSelector("html[data-ready]");
  };
  await startGame(page, "carre3", "10");
  const [shown, layout] = await layoutColours(page);
  assert.deepEqual(shown, layout, "the layout's colours by default");
  await chooseItem(page, gameShown, "Fichier1", "Quiter2");
  assert.equal(await page.$eval(item, (b) => [b.getAttribute("role"), b.getAttribute("aria-checked")].join()), "menuitemcheckbox,false");

  await chooseItem(page, chooser, "Affichage1", "Contrasteleve1");
  assert.equal(await page.$eval(item, (b) => b.getAttribute("aria-checked")), "true");
  await reload();
  await startGame(page, "carre3", "10");
  await assertHighContrastCells(page);

  // Turned off while the system asks for more contrast: off it stays.
  await emulate(page, [{ name: "prefers-contrast", value: "more" }]);
  await chooseItem(page, gameShown, "Fichier1", "Quiter2");
  await chooseItem(page, chooser, "Affichage1", "Contrasteleve1");
  assert.equal(await page.$eval(item, (b) => b.getAttribute("aria-checked")), "false");
  await reload();
  assert.equal(await page.evaluate(() => document.documentElement.classList.contains("contrast")), false);
  await startGame(page, "carre3", "10");
  const [again, itsLayout] = await layoutColours(page);
  assert.deepEqual(again, itsLayout);
  await page.done();
});

test("a game on screen is drawn again as high contrast turns on", async () => {
  const page = await openPage();
  await startGame(page, "croises", "12");
  await emulate(page, [{ name: "prefers-contrast", value: "more" }]);
  await page.waitForFunction(() => document.documentElement.classList.contains("contrast"));
  await assertHighContrastCells(page);
  await page.done();
});

// The client area of the window on screen at one pixel a design pixel,
// nothing focused.
async function clientPixels(page) {
  await page.addStyleTag({ content: ".client { transform: none !important } .frame { width: auto !important; height: auto !important }" });
  await page.evaluate(() => document.activeElement?.blur());
  const client = await page.$("#windows > .window:not([hidden]) .client");
  return decodePng(Buffer.from(await client.screenshot({ type: "png" })));
}

test("bevels are drawn as the desktop draws them: dark edges take the corners they share with light ones", async () => {
  const page = await openPage();
  const [white, grey, black, face, faceLight] = ["#ffffff", "#808080", "#000000", "#c0c0c0", "#d3d3d3"];
  // x, y, colour, what: the chooser's panel, as wide and high as its client
  // (436 wide, 144 high for six games), is lowered 7 outside, raised 7
  // inside; its first game button, at 19, 19 and 199 x 33, raised in two
  // rings, white and black, then light and grey.
  const { clientWidth: width, clientHeight: height } = await page.evaluate(() => window.torvelin.chooserLayout().form);
  const chooserCases = [
    [0, 0, grey, "panel, top left"],
    [width - 2, 0, grey, "panel, top edge up to the last pixel"],
    [width - 1, 0, white, "panel, top right: the right edge's"],
    [width - 7, 5, grey, "panel, inside the top right corner, above the diagonal"],
    [width - 7, 6, white, "panel, on the diagonal"],
    [6, height - 1, white, "panel, bottom left: the bottom edge's"],
    [217, 19, black, "button, top right: the right edge's"],
    [216, 19, white, "button, top edge"],
    [216, 20, grey, "button, second ring's top right"],
    [215, 20, faceLight, "button, second ring's top edge"],
    [19, 51, black, "button, bottom left"],
    [20, 50, grey, "button, second ring's bottom left"],
  ];
  let shot = await clientPixels(page);
  for (const [x, y, colour, what] of chooserCases) assert.equal(shot.pixel(x, y), colour, `${what} (${x}, ${y})`);

  // The 3 x 3 square's cells are of the old style: a black outline without
  // its corners, then two rings white and grey. Cell 1 is at 41, 108 and
  // 121 x 113.
  await startGame(page, "carre3", "10");
  shot = await clientPixels(page);
  const cellCases = [
    [41, 108, face, "cell, its corner left out"],
    [42, 108, black, "cell, outline"],
    [41, 109, black, "cell, outline"],
    [161, 108, face, "cell, its top right corner left out"],
    [160, 108, black, "cell, outline's top right"],
    [42, 109, white, "cell, bevel's first ring"],
    [43, 110, white, "cell, bevel's second ring"],
    [44, 111, face, "cell, inside the bevel"],
    [160, 109, grey, "cell, bevel's top right: the right edge's"],
    [159, 109, white, "cell, bevel's top edge"],
  ];
  for (const [x, y, colour, what] of cellCases) assert.equal(shot.pixel(x, y), colour, `${what} (${x}, ${y})`);
  await page.done();
});

test("the chooser's captions are drawn at one size, at most the layout's, each whole beside its picture", async () => {
  const page = await openPage();
  const layout = await page.evaluate(() => window.torvelin.chooserLayout());
  const drawn = await page.$$eval("button[data-game]", (bs) =>
    bs.map((b) => ({ game: b.dataset.game, size: Number.parseFloat(getComputedStyle(b).fontSize), width: b.querySelector(".caption").offsetWidth })));
  const sizes = new Set(drawn.map((d) => d.size));
  assert.equal(sizes.size, 1, [...sizes].join(", "));
  assert.ok([...sizes][0] <= Math.min(...layout.buttons.map((b) => b.button.font.height)));
  for (const d of drawn) {
    const spec = layout.buttons.find((b) => b.game === d.game);
    const room = spec.button.rect.width - 10 - spec.glyphWidth - (spec.spacing < 0 ? 4 : spec.spacing);
    assert.ok(d.width <= room, `${d.game}: ${d.width} > ${room}`);
  }
  await page.done();
});

// About is drawn at the scale of the window under it, but never so large
// that it hides the most of it: at most a quarter of the screen where that
// leaves it its design size, and inside the screen.
test("About is at most the scale of the window under it, covers at most a quarter of the screen, inside it", async () => {
  /** @type {[number, number, string | null][]} */
  const cases = [
    // [screen width, height, game under it or none for the chooser]
    [1024, 768, null],
    [1024, 768, "grille"],
    [1920, 1080, null],
    [600, 960, null],
    [360, 640, null],
  ];
  for (const [width, height, game] of cases) {
    const page = await openSite(held, (p) => p.setViewport({ width, height }));
    const where = `${width} × ${height}, over ${game ?? "the chooser"}`;
    if (game) await startGame(page, game, "");
    await chooseItem(page, game ? gameShown : chooser, "Info1", "APROPOSDE1");
    await page.waitForSelector("dialog.about[open]");
    const seen = await page.evaluate(() => {
      const box = (e) => e.getBoundingClientRect().toJSON();
      const scale = (e) => Number(e.querySelector(".client").style.getPropertyValue("--scale"));
      const about = document.querySelector("dialog.about");
      const under = document.querySelector("#windows > .window:not([hidden])");
      return { about: box(about), under: box(under), aboutScale: scale(about), underScale: scale(under) };
    });
    const { about: a, under: u } = seen;
    assert.ok(seen.aboutScale <= seen.underScale, `${where}: ${seen.aboutScale} over ${seen.underScale}`);
    assert.ok(a.left >= 0 && a.top >= 0 && a.right <= width && a.bottom <= height, `${where}: inside the screen`);
    if (seen.aboutScale > 1) assert.ok(a.width <= width / 2 + 0.5 && a.height <= height / 2 + 0.5, `${where}: ${a.width} × ${a.height}`);
    if (!game && width === 1024) {
      const overlap = Math.max(0, Math.min(a.right, u.right) - Math.max(a.left, u.left)) * Math.max(0, Math.min(a.bottom, u.bottom) - Math.max(a.top, u.top));
      assert.ok(overlap < 0.5 * u.width * u.height, `${where}: the chooser mostly shows`);
    }
    await page.done();
  }
});

test("About moves where its title bar is dragged, and stays on the screen", async () => {
  const page = await openPage();
  await chooseItem(page, chooser, "Info1", "APROPOSDE1");
  const box = () => page.$eval("dialog.about", (d) => { const r = d.getBoundingClientRect(); return { left: Math.round(r.left), top: Math.round(r.top), width: r.width }; });
  const drag = async (dx, dy) => {
    const title = await page.$eval("dialog.about .title", (t) => { const r = t.getBoundingClientRect(); return { x: r.left + 20, y: r.top + 5 }; });
    await page.mouse.move(title.x, title.y);
    await page.mouse.down();
    await page.mouse.move(title.x + dx / 2, title.y + dy / 2);
    await page.mouse.move(title.x + dx, title.y + dy);
    await page.mouse.up();
  };
  const start = await box();
  // Toward the middle of the screen, from wherever it opened.
  const dx = start.left + start.width / 2 > 512 ? -200 : 200;
  const dy = start.top > 200 ? -100 : 100;
  await drag(dx, dy);
  assert.deepEqual(await box(), { ...start, left: start.left + dx, top: start.top + dy });
  await drag(-5000, -5000);
  assert.deepEqual(await box(), { ...start, left: 0, top: 0 });
  await drag(5000, 0);
  assert.equal((await box()).left, Math.round(1024 - start.width));
  await page.done();
});

// Scaled to fit, a window leaves the page nothing to scroll: no scroll bar
// beside it, no drag of a finger moving it.
test("neither the chooser nor a game window makes the page scroll, on a wide screen or a tall one", async () => {
  const page = await openPage();
  const games = await page.evaluate(() => window.torvelin.games().map((g) => ({ name: g.name, number: String(g.start.lowest) })));
  const scrolls = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => {
    const d = document.documentElement;
    r(d.scrollHeight > innerHeight || d.scrollWidth > innerWidth ? `${d.scrollWidth} × ${d.scrollHeight}` : null);
  }))));
  const sizes = [[1366, 657], [1024, 600], [768, 1024]];
  for (const game of [null, ...games]) {
    if (game) await startGame(page, game.name, game.number);
    for (const [width, height] of sizes) {
      await page.setViewport({ width, height });
      assert.equal(await scrolls(), null, `${game?.name ?? "the chooser"} at ${width} × ${height}`);
    }
    await page.setViewport({ width: 1024, height: 768 });
    if (game) await chooseItem(page, gameShown, "Fichier1", "Quiter2");
  }
  await page.done();
});

// Every number of a game's grid is drawn at the logic's one size, at which
// the widest the game can show lies inside its cell's frames (3 pixels a
// side at the window's design size): the multiplication grid at 90, whose
// product 2736 was cut at the layout's 22 pixels, and each game of the table
// at its widest, the last of its numbers and levels whose deal the logic
// draws smallest. Each cell is measured with what it shows and with its
// solution, as drawn and bold (high contrast's given cells).
test("each game at its widest number draws every number of its grid inside its cell, at one size", async () => {
  const page = await openPage();
  const widest = await page.evaluate(async () => {
    const { queryOf } = await import("./links.js");
    const t = window.torvelin;
    return t.games().map((g) => {
      const session = t.newSession(g.name, 1);
      let link = null;
      let smallest = Infinity;
      const consider = (number, level) => {
        session.dealLink(t.readLink(g.name, number, level, null));
        const state = session.state();
        if (state.numberSize <= smallest) [smallest, link] = [state.numberSize, state.link];
      };
      for (let n = g.start.lowest; n <= g.start.highest; n++) consider(String(n), null);
      if (g.levels) for (let level = g.levels.lowest; level <= g.levels.highest; level++) consider(null, String(level));
      session.delete();
      return queryOf(link);
    });
  });
  for (const query of ["?jeu=grille&nombre=90&graine=1", ...widest]) {
    await page.goto(`${held.site.url}${query}`, { waitUntil: "load" });
    await page.waitForFunction(() => window.torvelinChooser?.current() && !document.querySelector("dialog[open]"));
    const solutions = tests.dealtPuzzle((await state(page)).link).cells.map((c) => [c.button, c.solution]);
    const drawn = await page.evaluate(async (solutions) => {
      const solution = new Map(solutions);
      const game = window.torvelinChooser.current();
      await game.faces;
      const state = game.session.state();
      const outside = [];
      const sizes = new Set();
      for (const [button, cell] of game.cells) {
        const spec = game.layout.cells.find((s) => s.button === button);
        for (const text of new Set([state.cells[button - 1].caption, solution.get(button)])) {
          if (!text) continue;
          for (const bold of [false, true]) {
            game.drawCell(button, { ...state.cells[button - 1], caption: text });
            if (bold) cell.style.fontWeight = "bold";
            const range = document.createRange();
            range.selectNodeContents(cell.querySelector(":scope > .caption"));
            const t = range.getBoundingClientRect();
            const c = cell.getBoundingClientRect();
            const frame = (3 * c.width) / spec.rect.width;
            if (t.left < c.left + frame || t.right > c.right - frame)
              outside.push(`${cell.dataset.name} "${text}"${bold ? " bold" : ""}: ${(t.left - c.left).toFixed(1)} to ${(t.right - c.left).toFixed(1)} of ${c.width.toFixed(1)}`);
          }
        }
        sizes.add(getComputedStyle(cell).fontSize);
      }
      game.drawCells();
      return { outside, sizes: [...sizes], numberSize: state.numberSize, fonts: game.layout.cells.map((s) => s.font.height) };
    }, solutions);
    assert.deepEqual(drawn.outside, [], query);
    assert.deepEqual(drawn.sizes, [`${drawn.numberSize}px`], `${query}: every cell at the logic's size`);
    if (query.includes("grille")) assert.ok(drawn.numberSize < Math.min(...drawn.fonts), `${query}: four digits drawn smaller`);
  }
  await page.done();
});
