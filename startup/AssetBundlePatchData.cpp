/*
 * Builds a patch list entry from its separate fields, taking the strings by value and moving them
 * into place.
 */
#include "startup/AssetBundlePatchData.h"

AssetBundlePatchData::AssetBundlePatchData(std::string url, std::string name, std::string bytes,
                                           std::string crc, std::string hash, std::string revision,
                                           int obsolete, std::string desc, int phase,
                                           const std::vector<std::string>& dependencies, bool isStatic)
    : url(std::move(url)),
      name(std::move(name)),
      bytes(std::move(bytes)),
      crc(std::move(crc)),
      hash(std::move(hash)),
      revision(std::move(revision)),
      obsolete(obsolete),
      desc(std::move(desc)),
      phase(phase),
      dependencies(std::make_shared<std::vector<std::string>>(dependencies)),
      isStatic(isStatic) {}
