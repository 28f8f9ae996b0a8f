/*
 * Keeps one map from host name and slot number to a factory function, filled by Register and read
 * by Make.
 */
#include "screens/common/MatchPanelMakers.h"

#include <map>
#include <string>
#include <utility>

namespace {

// The function-local static is built on first use, so a Register that runs during static
// initialization already finds the map.
std::map<std::pair<std::string, int>, MatchPanelMakers::Maker, std::less<>>& Makers() {
    static std::map<std::pair<std::string, int>, MatchPanelMakers::Maker, std::less<>> makers;
    return makers;
}

}  // namespace

void MatchPanelMakers::Register(std::string_view host, int slot, Maker maker) {
    Makers()[{std::string(host), slot}] = std::move(maker);
}

UIBase* MatchPanelMakers::Make(std::string_view host, int slot, UIManager& hostPanel) {
    const auto found = Makers().find(std::pair<std::string, int>{std::string(host), slot});
    return found != Makers().end() && found->second ? found->second(hostPanel, slot) : nullptr;
}
