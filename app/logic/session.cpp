#include "app/logic/session.h"

#include <charconv>
#include <exception>
#include <utility>

#include "app/logic/game_link.h"
#include "app/logic/speech.h"
#include "rt/runtime.h"

namespace app {

namespace {

const std::string kNoCaption;

// None when the board builds no puzzle (a bound whose products overflow):
// the cells still show what the deal gave them, and the check meets the
// same fault and reports it.
std::optional<Puzzle> puzzleOrNone(Game game, const Board& board) {
    try {
        return gameInfo(game).puzzle(board);
    } catch (const rt::Fault&) {
        return std::nullopt;
    }
}

}  // namespace

Session::Session(Game game, rt::RandomSource* rng) : game_(game), rng_(rng), ticker_(tickerTexts(game, "")) {
    // Before any deal the cells show what the window's layout gives them.
    for (const layouts::Cell& c : info().layout().cells) cells_.push_back({c.caption, c.font.colour});
}

Session::Session(Game game, DealSeeds& seeds) : Session(game, static_cast<rt::RandomSource*>(&seeds)) {
    seeds_ = &seeds;
}

const std::optional<Puzzle>& Session::puzzle() const {
    // The puzzle of the board before any deal is built when first asked
    // for, not while the program starts.
    if (!puzzleBuilt_) {
        puzzle_ = puzzleOrNone(game_, board_);
        puzzleBuilt_ = true;
    }
    return puzzle_;
}

Step Session::ask(Request request) {
    request.id = ++lastId_;
    open_ = request;
    Step step;
    step.ask = std::move(request);
    return step;
}

const GameStart& Session::startAsked() const { return levelPrompt_ ? info().levels->start : info().start; }

Step Session::askStart(std::string notice) {
    const GameStart& s = startAsked();
    Request r;
    r.kind = RequestKind::StartPrompt;
    r.caption = std::string(kStartCaption);
    r.text = std::string(s.prompt);
    r.defaultText = std::string(s.defaultText);
    r.notice = std::move(notice);
    return ask(std::move(r));
}

Step Session::fault(const std::exception& e) {
    Request r;
    r.kind = RequestKind::Fault;
    r.text = e.what();
    return ask(std::move(r));
}

Step Session::start(DealOptions options) {
    if (open_.id || playing_) return {};
    startOptions_ = std::move(options);
    levelPrompt_ = false;
    return askStart({});
}

Step Session::startLevel() {
    if (open_.id || playing_ || !info().levels) return {};
    startOptions_ = {};
    levelPrompt_ = true;
    return askStart({});
}

Step Session::next() {
    if (options_.choices.level == 0 || !info().levels) {
        levelPrompt_ = false;
        return askStart({});
    }
    // The same level again, with a number drawn anew; the keyboard goes to
    // its first cell to fill, which a screen reader then reads, since the
    // window stays as it was.
    DealOptions again = options_;
    again.seed.reset();
    Step step = deal(board_.number, std::move(again));
    if (step.started) step.focus = firstCell();
    return step;
}

Step Session::deal(std::string number, DealOptions options) {
    if (open_.id) return {};
    Board board{std::move(number), board_.values, board_.variant, options.choices.level, options.seed};
    std::optional<Puzzle> puzzle;
    std::vector<layouts::CellView> views;
    try {
        rt::RandomSource& rng = rng_ ? *rng_ : rt::random();
        rng.seed();
        info().deal(board, rng);
        views = info().views(board);
        puzzle = puzzleOrNone(game_, board);
    } catch (const std::exception& e) {
        return fault(e);
    }
    options_ = std::move(options);
    dealt_ = true;
    dealSeed_ = seeds_ ? seeds_->lastDeal() : std::nullopt;
    board_ = std::move(board);
    puzzle_ = std::move(puzzle);
    puzzleBuilt_ = true;
    // A board the game cannot show (a magic square's variant outside 1 to 5)
    // leaves the cells as they were.
    if (views.size() == cells_.size()) cells_ = std::move(views);
    ticker_ = tickerTexts(game_, board_.number);
    tickerPosition_ = 0;
    tickerCaption_.clear();
    playing_ = true;
    Step step;
    step.started = true;
    return step;
}

Step Session::dealLink(const GameLink& link) {
    if (!link.number && link.level == 0) return start();
    if (seeds_) seeds_->name(link.seed);
    Step step = deal(link.number.value_or(std::string()), dealOptions(link));
    // A deal refused while a request is open leaves the next one its own seed.
    if (seeds_) seeds_->name(std::nullopt);
    return step;
}

Step Session::answerStart(std::optional<std::string> text) {
    const GameStart& s = startAsked();
    number_ = std::string(s.defaultText);
    confirmed_ = text.has_value();
    if (!confirmed_) return {};
    number_ = rt::cut(*text);
    std::int32_t value = 0;
    try {
        value = rt::strToInt(number_);
    } catch (const std::exception& e) {
        return fault(e);
    }
    // Out of range asks again, with the default text, until the player
    // cancels, types a non-number or types an accepted value.
    if (value < s.lowest || value > s.highest) return askStart(outOfRangeNotice(s));
    DealOptions options = startOptions_;
    if (levelPrompt_) options.choices.level = value;
    return deal(number_, std::move(options));
}

Step Session::press(int cell, std::optional<std::string> typed) {
    if (open_.id || !takesEntry(cell)) return {};
    const FrameConstants& f = info().frame;
    Request r;
    r.kind = RequestKind::CellPrompt;
    r.caption = std::string(f.promptCaption);
    r.text = std::string(f.promptText);
    r.cell = cell;
    r.typed = std::move(typed);
    return ask(std::move(r));
}

Step Session::key(int cell, const Key& key) {
    Step step;
    if (const std::optional<Direction> direction = directionOf(key.name)) {
        if (key.shift || key.alt || key.meta) return step;
        // At the grid's edge the focus stays: the key is the grid's still.
        step.taken = true;
        if (!puzzle()) return step;
        step.focus = moveFrom(*puzzle_, cell, *direction, key.ctrl);
        step.notice = moveNotice(*puzzle_, cell, *direction, key.ctrl);
        return step;
    }
    if (key.ctrl || key.alt || key.meta) return step;
    if (key.name == Key::Name::Typed && isCheckKey(key.text)) {
        step.toCheck = step.taken = true;
        return step;
    }
    switch (key.name) {
    case Key::Name::Enter:
    case Key::Name::Space:
    case Key::Name::Backspace:
    case Key::Name::Delete:
        if (!key.repeat) step = press(cell);
        break;
    default: {
        // A pupil's sign for an operator types that operator in an operation cell.
        std::string text = key.text;
        if (const std::optional<std::string_view> op = operationCell(cell) ? pupilOperator(text) : std::nullopt)
            text = *op;
        if (!opensEntry(text)) return step;
        step = press(cell, std::move(text));
        if (!takesEntry(cell)) step.notice = std::string(kGivenCellNotice);
        break;
    }
    }
    step.taken = true;
    return step;
}

Step Session::check() {
    if (open_.id) return {};
    Request r;
    try {
        if (info().solves(board_, captions())) {
            r.kind = RequestKind::Question;
            r.text = std::string(kBravo);
        } else {
            r.kind = RequestKind::Failure;
            r.text = failureMessage(game_, board_.number);
        }
    } catch (const std::exception& e) {
        return fault(e);
    }
    return ask(std::move(r));
}

Step Session::hint() {
    if (open_.id) return {};
    Hint h;
    try {
        h = info().hint(board_, captions());
    } catch (const std::exception& e) {
        return fault(e);
    }
    Request r;
    r.kind = RequestKind::Information;
    r.spoken = h.said();
    r.text = std::move(h.text);
    Step step = ask(std::move(r));
    focusAfter_ = h.button;
    return step;
}

Step Session::rule() {
    if (open_.id) return {};
    Request r;
    r.kind = RequestKind::Information;
    r.text = std::string(app::rule(info()).message);
    r.spoken = ruleSaid(info());
    return ask(std::move(r));
}

Step Session::newGame() {
    if (open_.id) return {};
    playing_ = false;
    Step step = next();
    // A new puzzle dealt at once replaces this one in its window.
    step.over = !step.started;
    return step;
}

void Session::close() {
    playing_ = false;
    tickerPosition_ = 0;
    tickerCaption_.clear();
}

const std::string& Session::tick() {
    tickerStep(tickerPosition_, tickerCaption_, ticker_.texte, ticker_.texte2, info().frame.resetCount);
    return tickerCaption_;
}

namespace {

bool isPrompt(RequestKind kind) { return kind == RequestKind::StartPrompt || kind == RequestKind::CellPrompt; }

}  // namespace

Step Session::answerPrompt(int id, std::optional<std::string> text) {
    if (id == 0 || id != open_.id || !isPrompt(open_.kind)) return {};
    const Request asked = std::exchange(open_, Request{});
    if (asked.kind == RequestKind::StartPrompt) return answerStart(std::move(text));
    cells_[static_cast<std::size_t>(asked.cell - 1)].caption = entryCaption(asked.cell, text.value_or(std::string()));
    Step step;
    step.changedCell = asked.cell;
    return step;
}

std::string Session::entryCaption(int cell, std::string_view typed) const {
    std::string caption = cellCaption(typed);
    if (const std::optional<std::string_view> op = operationCell(cell) ? pupilOperator(caption) : std::nullopt)
        caption = *op;
    return caption;
}

Step Session::answerMessage(int id, bool yes) {
    if (id == 0 || id != open_.id || isPrompt(open_.kind)) return {};
    const Request asked = std::exchange(open_, Request{});
    Step step;
    switch (asked.kind) {
    case RequestKind::Question:
        // Yes or not, this game is over; Yes asks for the next one, or
        // deals it in its place after a generated puzzle.
        playing_ = false;
        if (yes) step = next();
        step.over = !step.started;
        break;
    case RequestKind::Information: step.focus = std::exchange(focusAfter_, 0); break;
    default: break;
    }
    return step;
}

void Session::withdraw(int id) {
    if (id == 0 || id != open_.id) return;
    open_ = Request{};
    focusAfter_ = 0;
}

const std::string& Session::caption(int cell) const {
    if (cell < 1 || static_cast<std::size_t>(cell) > cells_.size()) return kNoCaption;
    return cells_[static_cast<std::size_t>(cell - 1)].caption;
}

std::vector<std::string> Session::captions() const {
    std::vector<std::string> all;
    all.reserve(cells_.size());
    for (const layouts::CellView& c : cells_) all.push_back(c.caption);
    return all;
}

bool Session::takesEntry(int cell) const { return puzzle() && app::takesEntry(*puzzle_, cell); }

bool Session::operationCell(int cell) const { return puzzle() && isOperationCell(*puzzle_, cell); }

int Session::firstCell() const {
    const int first = puzzle() ? firstCellToFill(*puzzle_) : 0;
    return first ? first : 1;
}

std::optional<GameLink> Session::link() const {
    if (!dealt_ || !seeds_) return std::nullopt;
    return linkOf(info(), board_, dealSeed_);
}

namespace {

// The saved entries: the mark, then the game, number, level and seed ("-"
// for none), then the count of cells and each cell's button and caption.
// A text goes as its length in bytes, ':' and its bytes, a number in decimal
// digits, each after one space.
constexpr std::string_view kSavedMark = "torvelin-entries-1";
// Far more than a grid's cells of 255 characters each: a longer text is refused unread.
constexpr std::size_t kSavedLimit = std::size_t{1} << 20;

void putNumber(std::string& out, std::uint64_t n) {
    out += ' ';
    out += std::to_string(n);
}

void putText(std::string& out, std::string_view text) {
    putNumber(out, text.size());
    out += ':';
    out += text;
}

// Reads what putNumber and putText wrote; none for anything else.
class SavedReader {
public:
    explicit SavedReader(std::string_view saved) : rest_(saved) {}

    bool literal(std::string_view text) {
        if (!rest_.starts_with(text)) return false;
        rest_.remove_prefix(text.size());
        return true;
    }
    std::optional<std::uint64_t> number() {
        if (!literal(" ") || rest_.empty() || rest_.front() < '0' || rest_.front() > '9') return std::nullopt;
        std::uint64_t n = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), n);
        if (error != std::errc{}) return std::nullopt;
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return n;
    }
    std::optional<std::string_view> text() {
        const std::optional<std::uint64_t> size = number();
        if (!size || !literal(":") || *size > rest_.size()) return std::nullopt;
        const std::string_view text = rest_.substr(0, *size);
        rest_.remove_prefix(*size);
        return text;
    }
    bool done() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

}  // namespace

std::string Session::savedHead() const {
    const GameLink identity = linkOf(info(), board_, dealSeed_);
    std::string out(kSavedMark);
    putText(out, info().cliName);
    putText(out, identity.number.value_or(std::string()));
    putNumber(out, static_cast<std::uint64_t>(identity.level));
    if (identity.seed)
        putNumber(out, *identity.seed);
    else
        out += " -";
    return out;
}

std::vector<int> Session::entryCells() const {
    std::vector<int> entries;
    for (int cell = 1; cell <= static_cast<int>(cells_.size()); ++cell)
        if (takesEntry(cell)) entries.push_back(cell);
    return entries;
}

std::string Session::savedEntries() const {
    if (!dealt_) return {};
    std::string out = savedHead();
    const std::vector<int> entries = entryCells();
    putNumber(out, entries.size());
    for (const int cell : entries) {
        putNumber(out, static_cast<std::uint64_t>(cell));
        putText(out, caption(cell));
    }
    return out;
}

bool Session::restoreEntries(std::string_view saved) {
    if (!dealt_ || open_.id || saved.size() > kSavedLimit) return false;
    // The head names this puzzle exactly as this session would write it.
    SavedReader read(saved);
    if (!read.literal(savedHead())) return false;
    const std::vector<int> entries = entryCells();
    if (read.number() != entries.size()) return false;
    std::vector<std::string> captions;
    for (const int cell : entries) {
        if (read.number() != static_cast<std::uint64_t>(cell)) return false;
        const std::optional<std::string_view> text = read.text();
        if (!text || entryCaption(cell, *text) != *text) return false;
        captions.emplace_back(*text);
    }
    if (!read.done()) return false;
    for (std::size_t i = 0; i < entries.size(); ++i)
        cells_[static_cast<std::size_t>(entries[i] - 1)].caption = std::move(captions[i]);
    return true;
}

}  // namespace app
