// Pointers to code and animations that a save file can hold.
//
// A member of type saved_ptr<T> takes only `saved<Name>`, which registers its target under that name. A save stores an
// id made from the name, so it outlives a rebuild and can never supply a code address.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

// Tells members of one type apart. A save can put into a member only what the code puts into members of that role, so
// that the end of a move cannot be the move itself, nor a monster's `stand` something that calls `stand`.
enum saved_role_t {
    ROLE_PLAIN,
    ROLE_PRETHINK,
    ROLE_ARRIVAL,
    ROLE_STAND,
    ROLE_IDLE,
    ROLE_SEARCH,
    ROLE_WALK,
    ROLE_RUN,
    ROLE_ATTACK,
    ROLE_MELEE,
    ROLE_SIGHT,
};

// Stands for one type of saved_ptr.
using saved_kind_t = const char*;

template <class T>
inline char saved_kind_tag;

template <class T>
inline constexpr saved_kind_t saved_kind = &saved_kind_tag<T>;

struct saved_entry_t {
    saved_entry_t(std::string_view target_name, saved_kind_t target_kind, const void* target_address);

    std::string_view name;
    uint32_t id;  // never 0, which stands for null
    saved_kind_t kind;
    const void* address;
    const saved_entry_t* next;
};

// The head of the list of all registered targets. One that serves in two roles is there twice.
const saved_entry_t* FirstSavedEntry();

// These give 0, empty and null for what is not registered as that kind.
uint32_t SavedIdOf(const void* address, saved_kind_t kind);
std::string_view SavedNameOf(const void* address, saved_kind_t kind);
const void* SavedTargetOf(uint32_t id, saved_kind_t kind);

// The unqualified name, cut from the compiler's description of this very function.
template <auto& Target>
constexpr auto SavedName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name = name.substr(0, name.find_last_not_of("])") + 1);
    return name.substr(name.find_last_of(" :&") + 1);
}

template <auto& Target>
struct saved_t {
    using type = std::remove_reference_t<decltype(Target)>;

    static constexpr type* address = &Target;
    static constexpr std::string_view name = SavedName<Target>();
    static_assert(name.find('>') == std::string_view::npos, "compilers disagree on the names of templates");

    template <class Pointer>
    static inline const saved_entry_t entry{name, saved_kind<Pointer>, reinterpret_cast<const void*>(address)};
};

template <auto& Target>
inline constexpr saved_t<Target> saved{};

// Reads like the plain pointer: call it, test it, compare it with a bare function or an address.
template <class T, saved_role_t Role = ROLE_PLAIN>
class saved_ptr {
public:
    saved_ptr() = default;
    constexpr saved_ptr(std::nullptr_t) : target_(nullptr) {}

    template <class Saved, class = decltype(Saved::address)>
    constexpr saved_ptr(Saved) : target_(Saved::address) {
        static_cast<void>(&Saved::template entry<saved_ptr>);  // using the entry is what brings it into being
    }

    constexpr operator T*() const { return target_; }
    constexpr T* operator->() const { return target_; }

private:
    T* target_;
};
