/*
 * Keeps the playbooks sorted as each Entry registers its own, and plays them: open() puts a stage
 * in front, then playToWin() or playToLose() drives it with a new Autoplayer and reports how it
 * ended.
 */
#include "tests/support/Playbook.h"

#include "network/MemberInfo.h"

namespace {

// A static inside the function is built on first use, so an Entry made during static
// initialisation finds the list ready.
std::vector<Playbook>& shelf() {
    static std::vector<Playbook> playbooks;
    return playbooks;
}

// Sorts by number first, so that "Stage10" follows "Stage9"; the name settles ties. std::stoi
// throws if no number follows the first five characters.
std::pair<int, std::string> placeInRun(const Playbook& playbook) {
    return {std::stoi(playbook.name.substr(std::string_view("Stage").size())), playbook.name};
}

}  // namespace

Playbook::Entry::Entry(Playbook playbook) {
    const auto place = std::ranges::upper_bound(shelf(), placeInRun(playbook), {}, placeInRun);
    shelf().insert(place, std::move(playbook));
}

const std::vector<Playbook>& Playbook::all() {
    return shelf();
}

const Playbook& Playbook::of(const std::string& name) {
    const auto found = std::ranges::find(shelf(), name, &Playbook::name);
    if (found == shelf().end()) throw std::runtime_error("there is no playbook for " + name);
    return *found;
}

void Playbook::open(Driver& game, int speed, bool hasKey) const {
    game.open([&] {
        MemberInfo::setSpeed(speed);
        VQEnvironment::getInstance()->setIsGetKey(hasKey);
        return scene();
    });
}

bool Playbook::playToWin(Driver& game) const {
    Autoplayer player(game);
    win(player);
    player.wait(5s);
    const bool movedOn = game.waitUntil([&] { return !player.stage().isRunning(); }, 5s);
    return movedOn && player.stage().outcome() == VQCCLayer::Outcome::Cleared;
}

bool Playbook::playToLose(Driver& game, const Loss& loss) {
    Autoplayer player(game);
    loss.route(player);
    player.wait(20s);
    return game.waitFor("images/fail/" + loss.picture + ".png", 1s);
}
