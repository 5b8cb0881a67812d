#pragma once

#include <vector>

// Owns the instances that SingleInstance makes on first use while it lives: when it
// ends, it disposes of them, the last made first (a later one may use an earlier one).
// Scopes nest; the innermost one that lives takes each new instance. Without a scope,
// an instance made on first use stays until its own dispose.
class InstanceScope {
public:
    using Dispose = void (*)();

    InstanceScope() { scopes().push_back(this); }
    ~InstanceScope()
    {
        end();
        std::erase(scopes(), this);
    }
    InstanceScope(const InstanceScope&) = delete;
    InstanceScope& operator=(const InstanceScope&) = delete;

    // Disposes of what the scope holds now; what a disposal makes anew is disposed of too.
    void end()
    {
        while (!disposals_.empty()) {
            const Dispose dispose = disposals_.back();
            disposals_.pop_back();
            dispose();
        }
    }

    // Hands `dispose` of a new instance to the innermost scope, if one lives; one made
    // again after its dispose counts as made last.
    static void adopt(Dispose dispose)
    {
        if (scopes().empty())
            return;
        auto& disposals = scopes().back()->disposals_;
        std::erase(disposals, dispose);
        disposals.push_back(dispose);
    }

private:
    static std::vector<InstanceScope*>& scopes()
    {
        static std::vector<InstanceScope*> live;
        return live;
    }

    std::vector<Dispose> disposals_;
};
