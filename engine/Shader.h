#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A shader by name. Nothing is drawn; what matters is which object a material points at, since
// materials that arrive from a content pack bring shader objects of their own.
class Shader {
  public:
    explicit Shader(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // The highest level of detail drawn with it; -1 sets no limit.
    int maximumLOD() const { return maximumLOD_; }
    void SetMaximumLOD(int lod) { maximumLOD_ = lod; }

    // The running program's shader of that name: the same object for every call with the name.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    // Every shader the program knows, that is every one found by name so far.
    static std::vector<std::shared_ptr<Shader>> FindAll();

  private:
    std::string name_;
    int maximumLOD_ = -1;
};

}  // namespace engine
