/*
 * Turns a play's result type into display text through one table of string ids indexed by the
 * enum's value. The public methods look up the row with Find, answer "-" when there is none, and
 * let Text resolve the chosen id.
 */
#include "ui/UnitUtility.h"

#include <array>

#include "model/Utility.h"

namespace Unit {

namespace {

using T = Match::GameSituationType;

struct ResultText {
    int shortID;  // 0: "-"
    int longID;
};

// Rows are matched by position alone, so they must follow the enum's order. If the enum grows
// without a new row here, the array's tail is zero-filled and reads as "-".
constexpr std::array<ResultText, static_cast<size_t>(T::Max)> kTexts{{
    {900114, 900114}, {900104, 900104}, {900105, 900105}, {900106, 900368}, {900110, 900110},
    {900111, 900111}, {900355, 900356}, {900354, 900357}, {900368, 900368}, {900359, 900359},
    {900360, 900360}, {900383, 900383}, {900109, 900362}, {900362, 900363}, {900385, 900364},
    {900378, 900365}, {900366, 900366}, {0, 900372},      {0, 900371},
}};

// A negative value turns into a huge size_t, so the single comparison rejects both ends of the
// range.
const ResultText* Find(T type) {
    const auto index = static_cast<size_t>(type);
    return index < kTexts.size() ? &kTexts[index] : nullptr;
}

std::string Text(int id) { return id ? Manage::Utility::GetString(id) : std::string("-"); }

}  // namespace

std::string Utility::GetResultShortString(T type) {
    const ResultText* text = Find(type);
    return text ? Text(text->shortID) : "-";
}

std::string Utility::GetResultFromSituationType(T type) {
    const ResultText* text = Find(type);
    return text ? Text(text->longID) : "-";
}

std::string Utility::GetResultFromSituationType(T type, int extraValue) {
    const ResultText* text = Find(type);
    if (!text) return "-";
    switch (type) {
        case T::HIT:
        case T::HIT_2B:
        case T::HIT_3B:
        case T::BB:
        case T::HBP:
        case T::SF:
        case T::SAC:
        case T::GO: {
            const std::string runs =
                extraValue > 0 ? Manage::Utility::GetStringFormat(900395, extraValue) : "";
            return Manage::Utility::GetTextFormat("{0} {1}", Text(text->longID), runs);
        }
        case T::HR:
            // Values 1 to 4 pick ids 900379 to 900382, so 2 gives 900380; any other value falls
            // back to the row's long text.
            if (extraValue >= 1 && extraValue <= 4) return Text(900378 + extraValue);
            return Text(text->longID);
        default:
            return Text(text->longID);
    }
}

}  // namespace Unit
