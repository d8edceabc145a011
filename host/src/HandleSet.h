// HandleSet.h: the set of live vessel handles, asked whether a handle is live on nearly every call
// a module makes with one (a crew scan asks it of every vessel four times a second). Open addressing
// in a power-of-two table: a check is a multiply, a shift and a compare or two.
#ifndef HOST_HANDLESET_H
#define HOST_HANDLESET_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host
{

class HandleSet
{
public:
    bool count(const void *h) const
    {
        if (!h || slots_.empty()) return false;
        for (std::size_t i = slotOf(h);; i = (i + 1) & mask_) {
            if (slots_[i] == h) return true;
            if (slots_[i] == nullptr) return false;
        }
    }

    void insert(const void *h)
    {
        if (!h || count(h)) return;
        if ((used_ + 1) * 2 > slots_.size()) rebuild(slots_.empty() ? 16 : slots_.size() * 2);
        place(h);
        size_++;
        used_++;
    }

    void erase(const void *h)
    {
        if (!h || slots_.empty()) return;
        for (std::size_t i = slotOf(h);; i = (i + 1) & mask_) {
            if (slots_[i] == nullptr) return;
            if (slots_[i] == h) {
                slots_[i] = gone(); // later entries of the same run stay reachable
                size_--;
                return;
            }
        }
    }

    void clear()
    {
        slots_.clear();
        mask_ = 0;
        size_ = used_ = 0;
    }

private:
    // Marks a slot whose handle was erased; no vessel record lives at this address.
    const void *gone() const { return this; }

    std::size_t slotOf(const void *h) const
    {
        const std::uint64_t x = (std::uint64_t)(std::uintptr_t)h * 0x9E3779B97F4A7C15ull;
        return (std::size_t)(x >> 32) & mask_;
    }

    void place(const void *h)
    {
        std::size_t i = slotOf(h);
        while (slots_[i] != nullptr && slots_[i] != gone())
            i = (i + 1) & mask_;
        slots_[i] = h;
    }

    void rebuild(std::size_t capacity)
    {
        std::vector<const void *> old;
        old.swap(slots_);
        slots_.assign(capacity, nullptr);
        mask_ = capacity - 1;
        used_ = size_;
        for (const void *h : old)
            if (h && h != gone()) place(h);
    }

    std::vector<const void *> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0; // live handles
    std::size_t used_ = 0; // slots taken, erased ones included
};

} // namespace host

#endif // HOST_HANDLESET_H
