#pragma once
#include <string>

namespace engine {

// A baked set of light probes, known by its name. Nothing is lit on this host.
class LightProbes {
  public:
    explicit LightProbes(std::string name = "LightProbes") : name(std::move(name)) {}
    std::string name;
};

}  // namespace engine
