/*
 * Numbers the app's scenes and pairs each with its name as text.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The top-level scenes of the app; each member's name is the name of the engine scene loaded.
enum class SceneType {
    None = 0,
    LoginScene = 1,
    LobbyScene = 2,
    RosterScene = 3,
    GamePlayScene = 4,
    LeagueScene = 5,
    InvenScene = 6,
    ShopScene = 7,
    LineUpScene = 8,
    EventScene = 9,
    CostumeScene = 10,
    TeamCreateScene = 11,
    // Below the run of 0 to 11 that the other members form, so it cannot serve as an array index.
    BreakScene = -1,
};

template <>
struct EnumNames<SceneType> {
    using S = SceneType;
    // BreakScene stands at index 12 with the value -1, so an index here is not always the value. A
    // new scene needs an entry too, or ParseEnum will not find it.
    static constexpr std::pair<S, std::string_view> entries[] = {
        {S::None, "None"},
        {S::LoginScene, "LoginScene"},
        {S::LobbyScene, "LobbyScene"},
        {S::RosterScene, "RosterScene"},
        {S::GamePlayScene, "GamePlayScene"},
        {S::LeagueScene, "LeagueScene"},
        {S::InvenScene, "InvenScene"},
        {S::ShopScene, "ShopScene"},
        {S::LineUpScene, "LineUpScene"},
        {S::EventScene, "EventScene"},
        {S::CostumeScene, "CostumeScene"},
        {S::TeamCreateScene, "TeamCreateScene"},
        {S::BreakScene, "BreakScene"},
    };
};
