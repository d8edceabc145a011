// HandleSet.h: the set of live vessel handles, asked whether a handle is live on nearly every call a
// module makes with one (a crew scan asks it of every vessel four times a second). Open addressing
// in a power-of-two table: a check is a multiply, a shift and a compare or two. An erase moves the
// later entries of its run back instead of leaving a marker, so a long run of creations and
// deletions keeps the table at twice the most handles ever live together.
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
        if (!h || size_ == 0) return false;
        for (std::size_t i = slotOf(h);; i = (i + 1) & mask_) {
            if (slots_[i] == h) return true;
            if (slots_[i] == nullptr) return false;
        }
    }

    void insert(const void *h)
    {
        if (!h || count(h)) return;
        if ((size_ + 1) * 2 > slots_.size()) rebuild(slots_.empty() ? 16 : slots_.size() * 2);
        place(h);
        size_++;
    }

    void erase(const void *h)
    {
        if (!h || size_ == 0) return;
        std::size_t hole = slotOf(h);
        while (slots_[hole] != h) {
            if (slots_[hole] == nullptr) return;
            hole = (hole + 1) & mask_;
        }
        // Each later entry of the run whose home slot does not lie between the hole and itself
        // would be cut off from its home by the hole: it moves into it.
        for (std::size_t i = (hole + 1) & mask_; slots_[i] != nullptr; i = (i + 1) & mask_) {
            const std::size_t home = slotOf(slots_[i]);
            if (((i - home) & mask_) >= ((i - hole) & mask_)) {
                slots_[hole] = slots_[i];
                hole = i;
            }
        }
        slots_[hole] = nullptr;
        size_--;
    }

    void clear()
    {
        for (const void *&s : slots_)
            s = nullptr;
        size_ = 0;
    }

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return slots_.size(); }

private:
    std::size_t slotOf(const void *h) const
    {
        const std::uint64_t x = (std::uint64_t)(std::uintptr_t)h * 0x9E3779B97F4A7C15ull;
        return (std::size_t)(x >> 32) & mask_;
    }

    void place(const void *h)
    {
        std::size_t i = slotOf(h);
        while (slots_[i] != nullptr)
            i = (i + 1) & mask_;
        slots_[i] = h;
    }

    void rebuild(std::size_t capacity)
    {
        std::vector<const void *> old(capacity, nullptr);
        old.swap(slots_);
        mask_ = capacity - 1;
        for (const void *h : old)
            if (h) place(h);
    }

    std::vector<const void *> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

} // namespace host

#endif // HOST_HANDLESET_H
