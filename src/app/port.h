#pragma once

#include <algorithm>
#include <vector>

// A port is an interface that the core calls and that the user interface, or a
// test, implements. The interface class is its own do-nothing default: every
// virtual member has a harmless body, so the core can always call through a
// port without asking whether anything is installed.
//
// An implementation is installed by a Ports::Registration held by its owner;
// destroying the registration uninstalls it, so the core never calls an owner
// that has gone. Registrations nest: the newest one answers, and removing it
// gives the port back to the one before (whatever the order of destruction).
// Ports are used on the interface thread only.
namespace Ports {

template <class Interface> class Registration;

template <class Interface> class Port {
public:
    // The installed implementation, or the do-nothing default.
    static Interface &Get()
    {
        auto &stack = Stack();
        return stack.empty() ? Default() : *stack.back();
    }
    static bool Installed() { return !Stack().empty(); }

private:
    friend class Registration<Interface>;
    static Interface &Default()
    {
        static Interface instance;
        return instance;
    }
    static std::vector<Interface *> &Stack()
    {
        static std::vector<Interface *> stack;
        return stack;
    }
};

template <class Interface> class Registration {
public:
    explicit Registration(Interface &implementation) : implementation_(&implementation)
    {
        Port<Interface>::Stack().push_back(implementation_);
    }
    ~Registration()
    {
        auto &stack = Port<Interface>::Stack();
        auto it = std::find(stack.rbegin(), stack.rend(), implementation_);
        if (it != stack.rend())
            stack.erase(std::next(it).base());
    }
    Registration(const Registration &) = delete;
    Registration &operator=(const Registration &) = delete;

private:
    Interface *implementation_;
};

// Shorthand for Port<Interface>::Get().
template <class Interface> Interface &Get()
{
    return Port<Interface>::Get();
}

} // namespace Ports
