// The page's menu bars as the logic's table writes them (app/logic/menus.h,
// each layout's menuBar), for the chooser and every game's window: menus and
// items in order, names, texts, access keys, shortcuts, separators, check
// boxes; and each shortcut does what its item does.
//   node web/tests/menus.test.mjs build-web/site
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { after, before, test } from "node:test";

import { openSite, siteInBrowser } from "./browser.mjs";

const held = siteInBrowser(resolve(process.argv[2]), { before, after });

const shown = "#windows > .window:not([hidden])";

// The menu bar of the window on screen, as a player and a screen reader meet it.
const barOnScreen = (page) => page.$eval(`${shown} [role=menubar]`, (bar) => ({
  name: bar.dataset.name,
  menus: [...bar.querySelectorAll(":scope > div")].map((holder) => {
    const top = holder.querySelector(":scope > button");
    const items = [];
    let separator = false;
    for (const e of holder.querySelector("[role=menu]").children) {
      if (e.getAttribute("role") === "separator") {
        separator = true;
        continue;
      }
      const written = e.querySelector(".shortcut");
      items.push({
        name: e.dataset.name,
        text: [...e.childNodes].filter((n) => n !== written).map((n) => n.textContent).join("").trim(),
        role: e.getAttribute("role"),
        shortcut: written?.textContent ?? "",
        keys: e.getAttribute("aria-keyshortcuts"),
        separatorBefore: separator,
      });
      separator = false;
    }
    return { name: top.dataset.name, text: top.textContent, keys: top.getAttribute("aria-keyshortcuts"), items };
  }),
}));

// The same, from the table: a text shown without its "&", its letter after
// Alt on a menu's title, a shortcut written after an item's text and given
// to a screen reader as ARIA names its keys.
const fromTable = (bar) => ({
  name: bar.name,
  menus: bar.menus.map((m) => ({
    name: m.name,
    text: m.text.replace("&", ""),
    keys: `Alt+${m.text[m.text.indexOf("&") + 1].toUpperCase()}`,
    items: m.items.map((i) => ({
      name: i.name,
      text: i.text.replace("&", ""),
      role: i.checkable ? "menuitemcheckbox" : "menuitem",
      shortcut: i.shortcut,
      keys: i.shortcut ? i.shortcut.replace("Ctrl", "Control") : null,
      separatorBefore: i.separatorBefore,
    })),
  })),
});

async function startGame(page, game) {
  await page.click(`button[data-game="${game}"]`);
  await page.waitForSelector("dialog[open] input");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.torvelinChooser.current() !== null);
}

async function quit(page) {
  await page.click(`${shown} [data-name="Fichier1"]`);
  await page.click(`${shown} [data-name="Quiter2"]`);
  await page.waitForFunction(() => window.torvelinChooser.current() === null);
}

test("every window's menu bar is its table's, for the chooser and every game", async () => {
  const page = await openSite(held);
  const table = await page.evaluate(() => ({
    chooser: window.torvelin.chooserLayout().menuBar,
    games: window.torvelin.games().map((g) => [g.name, window.torvelin.gameLayout(g.name).menuBar]),
  }));
  assert.deepEqual(await barOnScreen(page), fromTable(table.chooser), "the chooser");
  for (const [game, bar] of table.games) {
    await startGame(page, game);
    assert.deepEqual(await barOnScreen(page), fromTable(bar), game);
    await quit(page);
  }
  await page.done();
});

// What an item opens: the text of the dialog it shows.
async function dialogText(page) {
  await page.waitForSelector("dialog[open]");
  const text = await page.$eval("dialog[open]", (d) => d.textContent);
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => !document.querySelector("dialog[open]"));
  return text;
}

test("an item's shortcut, pressed on a cell, does what the item does", async () => {
  const page = await openSite(held);
  const games = await page.evaluate(() => window.torvelin.games().map((g) => g.name));
  let pressed = 0;
  for (const game of games) {
    await startGame(page, game);
    const items = await page.evaluate((g) => window.torvelin.gameLayout(g).menuBar.menus
      .flatMap((m) => m.items.filter((i) => i.shortcut).map((i) => ({ menu: m.name, name: i.name, shortcut: i.shortcut }))), game);
    for (const { menu, name, shortcut } of items) {
      const keys = shortcut.split("+").map((k) => ({ Ctrl: "Control" })[k] ?? (k.length === 1 ? `Key${k}` : k));
      for (const k of keys.slice(0, -1)) await page.keyboard.down(k);
      await page.keyboard.press(keys.at(-1));
      for (const k of keys.slice(0, -1).reverse()) await page.keyboard.up(k);
      const byKeys = await dialogText(page);
      await page.click(`${shown} [data-name="${menu}"]`);
      await page.click(`${shown} [data-name="${name}"]`);
      assert.equal(byKeys, await dialogText(page), `${game}: ${shortcut}`);
      ++pressed;
    }
    await quit(page);
  }
  assert.ok(pressed > 0, "some item has a shortcut");
  await page.done();
});

// Any table: a separator drawn above its item and passed over by the arrows,
// a check box ticked as its state says, a shortcut written and run.
test("a bar built from any table draws its separators, check boxes and shortcuts", async () => {
  const page = await openSite(held);
  const table = {
    name: "Barre1",
    menus: [{ name: "Essai1", text: "&Essai", items: [
      { name: "Premier1", text: "&Premier", action: "premier", shortcut: "", separatorBefore: false, checkable: false },
      { name: "Coche1", text: "&Coche", action: "coche", shortcut: "Ctrl+K", separatorBefore: true, checkable: true },
    ] }],
  };
  await page.evaluate(async (table) => {
    const { menubar } = await import("./menus.js");
    window.ran = [];
    const holder = document.createElement("div");
    holder.className = "window";
    holder.append(menubar(table, { premier: () => window.ran.push("Premier1"), coche: () => window.ran.push("Coche1") },
      { coche: () => window.ran.length % 2 === 1 }));
    /** @type {HTMLElement} */ (document.querySelector("#windows > .window:not([hidden])")).hidden = true;
    document.querySelector("#windows").prepend(holder);
  }, table);
  assert.deepEqual(await barOnScreen(page), fromTable(table));
  await page.click(`${shown} [data-name="Essai1"]`);
  await page.keyboard.press("ArrowDown");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), "Coche1", "the separator is passed over");
  await page.keyboard.press("Enter");
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyK");
  await page.keyboard.up("Control");
  assert.deepEqual(await page.evaluate(() => window.ran), ["Coche1", "Coche1"]);
  await page.click(`${shown} [data-name="Essai1"]`);
  assert.equal(await page.$eval(`${shown} [data-name="Coche1"]`, (b) => b.getAttribute("aria-checked")), "false");
  await page.done();
});
