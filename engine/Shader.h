#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A shader by name. Nothing is drawn; what matters is which object a material points at, since
// materials that arrive from a content pack bring shader objects of their own.
class Shader {
  public:
    explicit Shader(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // The running program's shader of that name: the same object for every call with the name.
    static std::shared_ptr<const Shader> Find(std::string_view name);

  private:
    std::string name_;
};

}  // namespace engine
