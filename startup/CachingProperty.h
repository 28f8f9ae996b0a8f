#pragma once
#include <string>

// One cached bundle version of the older patch path's cache: the bundle's name, its folder and the
// version's hash.
struct CachingProperty {
    std::string revision;
    std::string name;
    std::string path;
    std::string hash;
};
