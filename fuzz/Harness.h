#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "tables/ITable.h"
#include "tables/TableManager.h"
#include "tables/TableReader.h"

// What every fuzz target shares: a silent log (the readers log every bad input, which is the point),
// content read from an empty folder only, and a scratch folder of the process's own.
namespace fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process, in memory where the system has one so that syncs cost nothing;
// removed at exit.
inline const std::filesystem::path& Scratch() {
    // Never destroyed, so the exit handler can still remove it.
    static const std::filesystem::path* folder = [] {
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        auto* path = new std::filesystem::path(base / ("baseball-fuzz-" + std::to_string(::getpid())));
        std::filesystem::remove_all(*path);
        std::filesystem::create_directories(*path / "content");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Scratch(), ec);
        });
        return path;
    }();
    return *folder;
}

// Which registered tables read which file: each table loads once with no files at all, and the
// files it then says it cannot open are its own ("KQ/Emblem" is the asset "TBL/KQ/Emblem"). Call
// with the content root on an empty folder.
inline std::multimap<std::string, ITable*, std::less<>> TableReaders() {
    constexpr std::string_view kMissing = "Table open falied! >> file : ";
    std::multimap<std::string, ITable*, std::less<>> readers;
    for (ITable* table : TableManager::Inst().lstTable()) {
        engine::LogCapture log;
        table->Initialize();
        table->Destroy();
        for (const engine::LogLine& line : log.lines()) {
            size_t at = line.text.find(kMissing);
            if (at == std::string::npos) continue;
            std::string file = line.text.substr(at + kMissing.size());
            readers.emplace(file, table);
            if (size_t slash = file.find('/'); slash != std::string::npos)
                readers.emplace(TableReader::FolderOf(file.substr(0, slash)) + file.substr(slash), table);
        }
    }
    return readers;
}

inline void Setup() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Resources::SetContentRoot(Scratch() / "content");
}

}  // namespace fuzz
