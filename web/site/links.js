// Links that give a game back. While a game is on screen the address names
// it: ?jeu=carre4&nombre=100&graine=S, the seed its deal drew from (none
// where the deal draws nothing), or for a generated grid
// ?jeu=croises&nombre=N&niveau=L, its number and level fixing it. Opening
// such an address deals that puzzle again, without the start prompt; the
// game alone (?jeu=carre4) opens its start prompt, a level alone a grid drawn
// anew. The logic reads the link: a wrong one gets its French message, over
// the chooser. Closing the game gives the bare address back. A puzzle dealt
// again from the address gets back the entries the tab kept of it (game.js).
//
// The address is replaced, never pushed: it always names what is on screen,
// and Back leaves the page for where the player came from (a shared link's
// mail or class page) rather than stepping through games already closed.
import { message } from "./dialogs.js";

// The address's names for a link's parts.
const names = { game: "jeu", number: "nombre", level: "niveau", seed: "graine" };

// The query of a link: ?jeu=…&nombre=…[&niveau=…][&graine=…].
/** @param {import("./types").Link} link */
export function queryOf(link) {
  const query = new URLSearchParams({ [names.game]: link.game });
  if (link.number !== null) query.set(names.number, link.number);
  if (link.level) query.set(names.level, String(link.level));
  if (link.seed !== null) query.set(names.seed, String(link.seed));
  return `?${query}`;
}

// The link's texts in a query, null for a part left out; null when the query
// names no game, or asks for a sheet (?fiche=, which the sheet pages read).
export function linkIn(search) {
  const query = new URLSearchParams(search);
  if (!query.has(names.game) || query.has("fiche")) return null;
  const part = (name) => query.get(name);
  return { game: part(names.game), number: part(names.number), level: part(names.level), seed: part(names.seed) };
}

const replace = (address) => {
  if (`${location.pathname}${location.search}` !== address) history.replaceState(history.state, "", address);
};

// The chooser's hooks that keep the address in step with the game on screen.
export const addressHooks = {
  shown: (game) => {
    const { link } = game.session.state();
    if (link) replace(`${location.pathname}${queryOf(link)}`);
  },
  closed: () => replace(location.pathname),
};

// Opens the game the page's address names, if any, on the chooser given.
/**
 * @param {import("./types").Torvelin} torvelin
 * @param {ReturnType<typeof import("./chooser.js").chooser>} shown
 */
export async function openLinked(torvelin, shown) {
  const texts = linkIn(location.search);
  if (!texts) return;
  // Until the game is dealt, the address is bare: a refused link or a
  // failed deal is not opened again by a reload.
  replace(location.pathname);
  let link;
  try {
    link = torvelin.readLink(texts.game, texts.number, texts.level, texts.seed);
  } catch (error) {
    await message("fault", error.message);
    return;
  }
  const game = shown.gameWindow(link.game);
  const step = game.session.dealLink(link);
  // The page reloaded: the entries the tab kept of this very puzzle, if any.
  if (step.started) game.takeBackEntries();
  await game.drive(step);
}
