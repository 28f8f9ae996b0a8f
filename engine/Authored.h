#pragma once

namespace engine {

class FieldVisitor;

// A component whose fields can be authored in templates and copied with its object. Fields()
// names every authored field once; the visitor reads them from a template record or writes them
// into one, so one function serves loading and cloning. A derived component calls its base's
// Fields first.
class Authored {
  public:
    virtual ~Authored() = default;
    virtual void Fields(FieldVisitor& visitor) = 0;
};

}  // namespace engine
