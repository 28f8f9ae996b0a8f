/*
 * Numbers the player's options and pairs each with its key as text, so that ParseEnum can turn a
 * key or a decimal number back into the member.
 */
#pragma once
#include <string_view>
#include <utility>

// Only declared here, so using the names of an enum without a specialisation fails to compile.
template <typename E>
struct EnumNames;

// The player's options; each member's name is its key in the stored settings.
enum class SettingType {
    PlayOptionAutoTracking = 0,
    PlayOptionCatcherLead = 1,
    RealTimeShadowDrawing = 2,
    NameCard = 3,
    Vibrate = 4,
    Volume_BGM = 5,
    Volume_EFFECT = 6,
    Volume_CHEERSONG = 7,
    Play_BGM = 8,
    Play_EFFECT = 9,
    Play_CHEERSONG = 10,
    TouchSens = 11,
    Language = 12,
    PushAll = 13,
    PushGame = 14,
    PushNotify = 15,
    PushNight = 16,
    FrameRate = 17,
    ShadowType = 18,
    QualitySetting = 19,
    LineupFilter = 20,
    Clipboard = 21,
    IsMph = 22,
    IsFirstLogin = 23,
    // One past the last option: the options run from 0 to 23, and an array of this size has a slot
    // for each. A new option goes before it and raises it by one.
    SettingType_Max = 24,
};

template <>
struct EnumNames<SettingType> {
    using S = SettingType;
    // The entries stand in value order, so here index and value agree, as with NameCard at 3.
    // Changing a text changes the key its setting is stored under.
    static constexpr std::pair<S, std::string_view> entries[] = {
        {S::PlayOptionAutoTracking, "PlayOptionAutoTracking"},
        {S::PlayOptionCatcherLead, "PlayOptionCatcherLead"},
        {S::RealTimeShadowDrawing, "RealTimeShadowDrawing"},
        {S::NameCard, "NameCard"},
        {S::Vibrate, "Vibrate"},
        {S::Volume_BGM, "Volume_BGM"},
        {S::Volume_EFFECT, "Volume_EFFECT"},
        {S::Volume_CHEERSONG, "Volume_CHEERSONG"},
        {S::Play_BGM, "Play_BGM"},
        {S::Play_EFFECT, "Play_EFFECT"},
        {S::Play_CHEERSONG, "Play_CHEERSONG"},
        {S::TouchSens, "TouchSens"},
        {S::Language, "Language"},
        {S::PushAll, "PushAll"},
        {S::PushGame, "PushGame"},
        {S::PushNotify, "PushNotify"},
        {S::PushNight, "PushNight"},
        {S::FrameRate, "FrameRate"},
        {S::ShadowType, "ShadowType"},
        {S::QualitySetting, "QualitySetting"},
        {S::LineupFilter, "LineupFilter"},
        {S::Clipboard, "Clipboard"},
        {S::IsMph, "IsMph"},
        {S::IsFirstLogin, "IsFirstLogin"},
        {S::SettingType_Max, "SettingType_Max"},
    };
};
