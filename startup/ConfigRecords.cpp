#include "startup/ConfigRecords.h"

#include <fmt/format.h>

#include "engine/Resources.h"

std::string ConfigRecords::InFolder(const char* folder, const std::string& name) {
    return engine::Resources::IsBareName(name) ? std::string(folder) + "/" + name : std::string();
}

void ConfigRecords::Load(const std::string& path, const OnAnswer& onAnswer) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (text)
        onAnswer({true, std::move(*text)});
    else
        onAnswer({false, fmt::format("{0} not exists asset", path)});
}
