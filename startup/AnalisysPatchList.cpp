/*
 * Copies the downloaded text into a string stream for the asset manager to read and returns its
 * result.
 */
#include "startup/AnalisysPatchList.h"

#include <sstream>
#include <string>

#include "startup/AssetDownloader.h"
#include "startup/AssetManager.h"

bool AnalisysPatchList::ReadPatchList(std::string_view download) {
    std::istringstream reader{std::string(download)};
    return downloader.mgr.ReadPatchList(reader);
}
