// Where the focus goes, in headless chromium, as on the desktop: the menu
// bars give it back to the cell or button the player was on once an item has
// run, or the menu was left by Escape, whether it was opened by the keyboard,
// its access keys or the mouse; a click on what takes no focus leaves it
// where it was.
//   node web/tests/focus.test.mjs build-web/site
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { after, before, test } from "node:test";

import { openSite, siteInBrowser } from "./browser.mjs";

const held = siteInBrowser(resolve(process.argv[2]), { before, after });

const openPage = () => openSite(held);

const shown = "#windows > .window:not([hidden])";
const focused = (page) => page.evaluate(() => document.activeElement?.dataset.game ?? document.activeElement?.dataset.name ?? document.activeElement?.tagName);
const noDialog = (page) => page.waitForFunction(() => !document.querySelector("dialog[open]"));

// A menu's item chosen by the keyboard from where the focus is: to the menu
// bar (as Shift+Tab takes it there from a grid), the arrows to the menu (its
// place in the bar after Fichier) and to the item (its place in the menu), Enter.
async function byKeys(page, menuPlace, itemPlace) {
  await page.focus(`${shown} [role=menubar] [data-name="Fichier1"]`);
  for (let i = 0; i < menuPlace; ++i) await page.keyboard.press("ArrowRight");
  await page.keyboard.press("Enter");
  for (let i = 0; i < itemPlace; ++i) await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
}

async function byMouse(page, menu, item) {
  await page.click(`${shown} [data-name="${menu}"]`);
  await page.click(`${shown} [data-name="${item}"]`);
}

// What an item opened, closed as a player would; nothing for an item that
// opens nothing.
async function closeWhatOpened(page, closing) {
  if (!closing) return;
  await page.waitForSelector("dialog[open]");
  await page.keyboard.press(closing);
  await noDialog(page);
}

async function startGame(page, game) {
  await page.click(`button[data-game="${game}"]`);
  await page.waitForSelector("dialog[open] input");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.torvelinChooser.current() !== null);
}

// The cell right of the first one to fill, or Vérification: not where the
// window puts the focus itself, so that only the menu's giving it back puts
// it there.
async function leaveFocusOn(page, where) {
  if (where === "cell") {
    await page.keyboard.press("ArrowRight");
  } else {
    await page.focus(`${shown} [data-name="${where}"]`);
  }
  return focused(page);
}

test("a game window's menu item gives the focus back to the cell or button the player left", async () => {
  /** @type {[string, string, {keys?: number[], mouse?: string[]}, string][]} */
  const cases = [
    // [game, where the player is, how the item is chosen, what closes what it opens]
    ["carre5", "cell", { keys: [1, 2] }, "Enter"],                        // Info › Règle du jeu, its message
    ["carre3", "cell", { mouse: ["Info1", "Regle1"] }, "Escape"],
    ["croises", "cell", { keys: [1, 0] }, "Escape"],                      // Info › A propos..., the About window
    ["grille", "BitBtn101", { mouse: ["Info1", "APROPOSDE1"] }, "Enter"],
    ["carre4", "BitBtn37", { keys: [1, 2] }, "Enter"],
  ];
  const page = await openPage();
  for (const [game, where, how, closing] of cases) {
    await startGame(page, game);
    const left = await leaveFocusOn(page, where);
    if (how.keys) await byKeys(page, ...how.keys);
    else await byMouse(page, ...how.mouse);
    await closeWhatOpened(page, closing);
    assert.equal(await focused(page), left, `${game}: ${JSON.stringify(how)}`);
    await page.keyboard.press("Escape");  // nothing to close: the focus stays
    assert.equal(await focused(page), left, `${game}: Escape with no menu open`);
    await byMouse(page, "Fichier1", "Quiter2");
    await noDialog(page);
    assert.equal(await focused(page), game, `${game}: Quitter gives the chooser's button back`);
  }
  await page.done();
});

test("the chooser's menu items give the focus back to the game's button the player left", async () => {
  /** @type {[string, {keys?: number[], mouse?: string[]}, string | null][]} */
  const cases = [
    // [game button, how the item is chosen, what closes what it opens]
    ["carre4", { keys: [2, 1] }, "Enter"],                                 // Règle des jeux › Calculs croisés
    ["grille", { mouse: ["Rgledesjeux1", "Grillechiffe1"] }, "Escape"],
    ["croises", { keys: [3, 0] }, null],                                   // Affichage › Contraste élevé
    ["carre6", { mouse: ["Affichage1", "Contrasteleve1"] }, null],
    ["carre3", { keys: [1, 0] }, "Escape"],                                // Info › A propos...
  ];
  const page = await openPage();
  for (const [game, how, closing] of cases) {
    await page.focus(`button[data-game="${game}"]`);
    if (how.keys) await byKeys(page, ...how.keys);
    else await byMouse(page, ...how.mouse);
    await closeWhatOpened(page, closing);
    assert.equal(await focused(page), game, JSON.stringify(how));
  }
  await page.done();
});

test("Escape in an open menu goes back to its title, and a second Escape to where the player was", async () => {
  const page = await openPage();
  await startGame(page, "carre5");
  const left = await leaveFocusOn(page, "cell");
  await page.click(`${shown} [data-name="Info1"]`);
  await page.keyboard.press("Escape");
  assert.equal(await focused(page), "Info1");
  assert.equal(await page.$eval(`${shown} [data-name="Info1"]`, (b) => b.getAttribute("aria-expanded")), "false");
  await page.keyboard.press("Escape");
  assert.equal(await focused(page), left);
  await page.done();
});

// Alt and a menu's letter opens it from anywhere in its window, and an item's
// letter in an open menu runs it, as the desktop's mnemonics do.
test("Alt and a menu's letter opens it, and an item's letter runs it", async () => {
  /** @type {[string | null, string[], {rule?: string, contrast?: string, about?: boolean, quits?: boolean}][]} */
  const cases = [
    // [game or null for the chooser, keys, what the item opens: a dialog's text, or a check box's state]
    [null, ["Alt+KeyR", "g"], { rule: "Grillechiffe1" }],
    [null, ["Alt+KeyA", "c"], { contrast: "true" }],
    [null, ["Alt+KeyI", "a"], { about: true }],
    ["carre4", ["Alt+KeyI", "r"], { rule: "Regle1" }],
    ["grille", ["Alt+KeyF", "q"], { quits: true }],
  ];
  const page = await openPage();
  const chord = async (key) => {
    const [modifier, code] = key.includes("+") ? key.split("+") : [null, key];
    if (modifier) await page.keyboard.down(modifier);
    await page.keyboard.press(code);
    if (modifier) await page.keyboard.up(modifier);
  };
  for (const [game, [open, letter], opens] of cases) {
    if (game) await startGame(page, game);
    else await page.focus('button[data-game="carre6"]');
    const left = await focused(page);
    await chord(open);
    assert.equal(await page.evaluate(() => document.activeElement?.closest("[role=menu]") !== null), true, `${open} opens its menu`);
    await chord(letter);
    if (opens.rule) {
      await page.waitForSelector("dialog[open]");
      const expected = await page.evaluate((rule, game) => {
        const r = window.torvelin.chooserLayout().menuBar.menus.flatMap((m) => m.items).find((i) => i.name === rule);
        return r ? r.message : window.torvelin.games().find((g) => g.name === game).rule;
      }, opens.rule, game);
      const shownText = await page.$eval("dialog[open]", (d) => [...d.querySelectorAll("p:not(.unseen)")].map((p) => p.textContent));
      assert.deepEqual(shownText, expected.split(/\r\n|\r|\n/));
      await closeWhatOpened(page, "Enter");
    } else if (opens.contrast) {
      assert.equal(await page.$eval(`${shown} [data-name="Contrasteleve1"]`, (b) => b.getAttribute("aria-checked")), opens.contrast);
    } else if (opens.about) {
      await closeWhatOpened(page, "Escape");
    }
    if (opens.quits) {
      assert.equal(await focused(page), game, "Quitter gives the chooser's button back");
    } else {
      assert.equal(await focused(page), left, `${open} ${letter}: the focus back`);
      if (game) await byMouse(page, "Fichier1", "Quiter2");
    }
  }
  await page.done();
});

// A menu open while the focus leaves the bar closes; the arrows across an
// open menu open its neighbour, as a desktop menu bar does.
test("an open menu closes when the focus leaves the bar, and Left and Right open its neighbours", async () => {
  const page = await openPage();
  const expanded = () => page.$$eval(`${shown} [role=menubar] [aria-haspopup]`, (ts) => ts.filter((t) => t.getAttribute("aria-expanded") === "true").map((t) => t.dataset.name));
  const listsShown = () => page.$$eval(`${shown} [role=menu]`, (ls) => ls.filter((l) => !l.hidden).length);
  await page.focus('button[data-game="carre3"]');
  await page.click(`${shown} [data-name="Fichier1"]`);
  const steps = [
    // [key, the menu open after it, the item focused]
    ["ArrowRight", "Info1", "APROPOSDE1"],
    ["ArrowRight", "Rgledesjeux1", "Carrmagique1"],
    ["ArrowLeft", "Info1", "APROPOSDE1"],
    ["ArrowLeft", "Fichier1", null],
    ["ArrowLeft", "Affichage1", "Contrasteleve1"],
    ["ArrowRight", "Fichier1", null],
  ];
  for (const [key, menu, item] of steps) {
    await page.keyboard.press(key);
    assert.deepEqual(await expanded(), [menu], key);
    assert.equal(await listsShown(), 1);
    if (item) assert.equal(await focused(page), item);
  }
  await page.keyboard.press("Tab");
  assert.deepEqual(await expanded(), [], "Tab out of an open menu closes it");
  assert.equal(await listsShown(), 0);
  assert.equal(await page.evaluate(() => document.activeElement.closest("[role=menubar]")), null);
  await page.done();
});

// The menu bar is one Tab stop, on the menu last opened, whether by the
// arrows, a click or its access key: Tab back to the bar comes to it.
test("opening a menu by a click or its access key moves the bar's Tab stop to it", async () => {
  const page = await openPage();
  const tabStops = () => page.$$eval(`${shown} [role=menubar] [aria-haspopup]`, (ts) => ts.filter((t) => t.tabIndex === 0).map((t) => t.dataset.name));
  assert.deepEqual(await tabStops(), ["Fichier1"]);
  /** @type {[() => Promise<unknown>, string][]} */
  const cases = [
    // [how the menu is opened, the menu]
    [() => page.click(`${shown} [data-name="Info1"]`), "Info1"],
    [() => page.keyboard.down("Alt").then(() => page.keyboard.press("KeyR")).then(() => page.keyboard.up("Alt")), "Rgledesjeux1"],
    [() => page.click(`${shown} [data-name="Affichage1"]`), "Affichage1"],
    [() => page.keyboard.down("Alt").then(() => page.keyboard.press("KeyF")).then(() => page.keyboard.up("Alt")), "Fichier1"],
  ];
  for (const [openIt, menu] of cases) {
    await page.focus('button[data-game="carre3"]');
    await openIt();
    assert.deepEqual(await tabStops(), [menu], menu);
    await page.keyboard.press("Escape");
    await page.keyboard.press("Escape");
    assert.equal(await focused(page), "carre3");
    assert.deepEqual(await tabStops(), [menu], `${menu}: the Tab stop stays once the menu is left`);
  }
  await page.done();
});

// A panel, the ticker, a window's title take no focus: a click on them leaves
// it on the cell, whose keys go on working.
test("a click on a panel, the ticker or the title leaves the focus on the cell", async () => {
  const page = await openPage();
  await startGame(page, "carre3");
  const left = await leaveFocusOn(page, "cell");
  // [what, a corner of it: 1 the bottom right]
  for (const [place, corner] of /** @type {[string, number][]} */ ([["[role=marquee]", 0], [".title", 0], [".client", 1], ["[role=menubar]", 1]])) {
    const box = await page.$eval(`${shown} ${place}`, (e, corner) => {
      const r = e.getBoundingClientRect();
      return corner ? { x: r.right - 3, y: r.bottom - 3 } : { x: r.left + 3, y: r.top + 3 };
    }, corner);
    await page.mouse.click(box.x, box.y);
    assert.equal(await focused(page), left, place);
  }
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyI");
  await page.keyboard.up("Control");
  await closeWhatOpened(page, "Enter");
  await page.done();
});

// A prompt's or a message's text and title take no focus: a click on them
// leaves it in the edit box or on the button, so that typing and Enter still
// answer.
test("a click on a dialog's text or title leaves the focus in its field or on its button", async () => {
  const page = await openPage();
  // A click on each place in the open dialog, and after each what seen says
  // of the focused element.
  const clicksOn = async (places, seen) => {
    const after = [];
    for (const place of places) {
      const box = await page.$eval(`dialog[open] ${place}`, (e) => { const r = e.getBoundingClientRect(); return { x: r.left + 4, y: r.top + 4 }; });
      await page.mouse.click(box.x, box.y);
      after.push(await page.evaluate(seen));
    }
    return after;
  };
  const number = await page.evaluate(() => String(window.torvelin.games().find((g) => g.name === "carre4").start.lowest + 1));
  await page.click('button[data-game="carre4"]');
  await page.waitForSelector("dialog[open] input");
  assert.deepEqual(await clicksOn(["p:not(.unseen)", ".title"], () => document.activeElement.tagName), ["INPUT", "INPUT"]);
  await page.keyboard.press("End");
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await page.keyboard.type(number);
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.torvelinChooser.current() !== null);
  assert.equal(await page.evaluate(() => String(window.torvelinChooser.current().session.state().number)), number);
  const cell = await focused(page);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyI");
  await page.keyboard.up("Control");
  await page.waitForSelector("dialog[open]");
  assert.deepEqual(await clicksOn(["p:not(.unseen)", ".title"], () => document.activeElement.textContent), ["OK", "OK"]);
  await page.keyboard.press("Enter");
  await noDialog(page);
  assert.notEqual(await focused(page), "BODY", `the hint's cell, after ${cell}`);
  await byMouse(page, "Fichier1", "Quiter2");

  // The sheet dialog: its title, the number's prompt.
  await byMouse(page, "Fichier1", "Imprimerdesfiches1");
  await page.waitForSelector("dialog#Fiches[open]");
  await page.focus("#fiche-nombre");
  assert.deepEqual(await clicksOn([".title", "#fiche-consigne"], () => document.activeElement.id), ["fiche-nombre", "fiche-nombre"]);
  await page.keyboard.press("Escape");
  await page.done();
});

// A key that types no letter, or one no item is marked by, runs nothing,
// even where an item has no letter of its own.
test("in an open menu, a key that is no item's letter runs nothing", async () => {
  const page = await openPage();
  await page.evaluate(async () => {
    const { menubar } = await import("./menus.js");
    window.ran = [];
    // A bar of actions of the test's own.
    const bar = menubar(/** @type {any} */ ({ name: "Barre", menus: [{ name: "Essai", text: "&Essai", items: [
      { name: "Sans", text: "Sans lettre", action: "sans" },
      { name: "Avec", text: "&Avec lettre", action: "avec" },
    ] }] }), { sans: () => window.ran.push("Sans"), avec: () => window.ran.push("Avec") });
    document.body.prepend(bar);
  });
  for (const key of ["1", "Shift", "z", "Tab"]) {
    await page.click('[data-name="Essai"]');
    await page.keyboard.press(key);
  }
  assert.deepEqual(await page.evaluate(() => window.ran), []);
  await page.click('[data-name="Essai"]');
  await page.keyboard.press("a");
  assert.deepEqual(await page.evaluate(() => window.ran), ["Avec"]);
  await page.done();
});
