#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/RefreshType.h"

// The entries of the refresh registry, in registration order: a key, a refresh type and a
// callback with its arguments bound. Entries stay after they run; a one-shot entry stays too but
// is no longer valid. Keys are kept as their texts, so two keys never share entries.
class UIRefresh {
  public:
    class ACT {
      public:
        virtual ~ACT() = default;
        virtual RefreshType type() const = 0;
        virtual bool isValid() const = 0;
        virtual void Action() = 0;
    };

    // A callback with its arguments bound; a one-shot one drops its callback once it ran.
    class UIAction : public ACT {
      public:
        UIAction(RefreshType type, std::function<void()> action, bool isOnlyOne)
            : type_(type), action_(std::move(action)), isOnlyOne_(isOnlyOne) {}
        RefreshType type() const override { return type_; }
        bool isValid() const override { return static_cast<bool>(action_); }
        void Action() override;

      private:
        RefreshType type_;
        std::function<void()> action_;
        bool isOnlyOne_;
    };

    struct VAL {
        std::string key;
        std::shared_ptr<ACT> act;
    };

    UIRefresh() { list.reserve(64); }

    bool Register(std::string key, std::shared_ptr<ACT> act);
    // Every entry of the key, whatever its type.
    void Remove(const std::string& key);
    // Every entry that is no longer valid.
    void Remove();
    void Clear() { list.clear(); }
    // Runs the valid entries of the type in registration order. Entries registered meanwhile wait
    // for the next call; entries removed meanwhile do not run.
    void Action(RefreshType type);
    int count() const { return static_cast<int>(list.size()); }

  private:
    std::vector<VAL> list;
};
