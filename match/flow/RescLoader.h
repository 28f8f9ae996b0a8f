#pragma once
#include <fmt/core.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <typename E>
struct EnumNames;

// The kind of a match load step.
enum class RescType {
    Cache = 0,
    Stadium = 1,
    Player = 2,
    Match = 3,
    Camera = 4,
    Material = 5,
    Texture = 6,
    Max = 7
};

template <>
struct EnumNames<RescType> {
    static constexpr std::pair<RescType, std::string_view> entries[] = {
        {RescType::Cache, "Cache"},     {RescType::Stadium, "Stadium"}, {RescType::Player, "Player"},
        {RescType::Match, "Match"},     {RescType::Camera, "Camera"},   {RescType::Material, "Material"},
        {RescType::Texture, "Texture"}, {RescType::Max, "Max"}};
};

// One step of loading a match.
class IGameResc {
  public:
    virtual ~IGameResc() = default;
    virtual RescType type() const = 0;
    // True on success.
    virtual bool Load() = 0;
};

// A load step made of its kind and a function.
class GameResc : public IGameResc {
  public:
    GameResc(RescType type, std::function<bool()> load) : type_(type), load_(std::move(load)) {}
    RescType type() const override { return type_; }
    bool Load() override { return load_ && load_(); }

  private:
    RescType type_;
    std::function<bool()> load_;
};

// The ordered load steps of one match and their progress. The match counts as loading while its
// loader exists and is not done.
class RescLoader {
  public:
    RescLoader() { rescList.reserve(7); }
    virtual ~RescLoader() = default;

    // A null step is ignored.
    void AddResc(std::shared_ptr<IGameResc> resc);
    // Add to the running match's loader, when there is one.
    static void ADD(std::shared_ptr<IGameResc> resc);
    static void ADD(RescType type, std::function<bool()> load);

    // Runs every step in order, logging each; a failed step does not stop the run. True.
    virtual bool Loading();
    virtual void Break() { rescList.clear(); }

    int rescCount() const { return static_cast<int>(rescList.size()); }
    // (finished + 1) / (steps + 1), within 0..1.
    float calcRatio() const;
    // The loading screen's value: the mean of the stadium's progress and calcRatio.
    float loadRatio() const { return (loadStaidum + calcRatio()) / 2.0f; }

    std::vector<std::shared_ptr<IGameResc>> rescList;
    int loadCount = 0;
    bool isDone = false;
    float loadStaidum = 0.0f;  // progress of the stadium scene load, 0..1

    // "mm:ss.fff" of the time of day in a load line, the clock read only when the line is written.
    struct Stamp {};
};

template <>
struct fmt::formatter<RescLoader::Stamp> : fmt::formatter<std::string_view> {
    fmt::format_context::iterator format(RescLoader::Stamp, fmt::format_context& ctx) const;
};
