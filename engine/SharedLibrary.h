#pragma once
#include <string>
#include <type_traits>

namespace engine {

// A system library opened where it is first needed rather than at start-up, its functions bound by
// name: what only a download or a drawn frame uses costs a headless run nothing to load. Never
// closed, so the functions bound stay valid to the end of the process.
class SharedLibrary {
  public:
    explicit SharedLibrary(const char* file);

    // Binds `function` to the library's export `name`; the first failure is kept in error().
    template <typename F>
    void Bind(F& function, const char* name) {
        static_assert(std::is_pointer_v<F>);
        function = reinterpret_cast<F>(Find(name));
    }
    // Why the library or one of its functions cannot be used; empty when it can.
    const std::string& error() const { return error_; }
    bool ok() const { return error_.empty(); }

  private:
    void* Find(const char* name);
    void* handle_ = nullptr;
    std::string file_;
    std::string error_;
};

}  // namespace engine
