// The page's start: the logic's module, loaded once, then the games from its
// table. window.torvelin is the loaded module, for what drives the page.
const status = document.getElementById("status");

try {
  const torvelin = await createTorvelin();
  window.torvelin = torvelin;
  const list = document.getElementById("games");
  for (const game of torvelin.games()) {
    const item = document.createElement("li");
    item.textContent = game.caption;
    item.dataset.game = game.name;
    list.append(item);
  }
  status.textContent = "";
  document.documentElement.dataset.ready = "true";
} catch (error) {
  status.textContent = `Torvélin ne peut pas démarrer : ${error.message}`;
  document.documentElement.dataset.ready = "failed";
}
