// StableList.h: a growing list whose elements never move, for the elements a module gets handles to
// (their addresses are the handles). Storage comes in blocks of 4, 8, 16, ... elements, so a short
// list takes little memory, and telling whether an address is an element takes one range check per
// block rather than a walk over the elements.
#ifndef HOST_STABLELIST_H
#define HOST_STABLELIST_H

#include <cstddef>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace host
{

template <typename T> class StableList
{
public:
    StableList() = default;
    ~StableList() { clear(); }
    StableList(const StableList &) = delete;
    StableList &operator=(const StableList &) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T &operator[](std::size_t i) { return *slot(i); }
    const T &operator[](std::size_t i) const { return *slot(i); }
    T &at(std::size_t i)
    {
        if (i >= size_) throw std::out_of_range("StableList::at");
        return *slot(i);
    }
    const T &at(std::size_t i) const
    {
        if (i >= size_) throw std::out_of_range("StableList::at");
        return *slot(i);
    }
    T &front() { return *slot(0); }
    const T &front() const { return *slot(0); }
    T &back() { return *slot(size_ - 1); }
    const T &back() const { return *slot(size_ - 1); }

    void push_back(const T &item)
    {
        new (nextSlot()) T(item);
        size_++;
    }
    void push_back(T &&item)
    {
        new (nextSlot()) T(std::move(item));
        size_++;
    }

    // The index of the element at p, or -1 when p is no element of the list.
    int indexOf(const void *p) const
    {
        if (!p) return -1;
        const char *address = static_cast<const char *>(p);
        std::size_t first = 0;
        for (std::size_t k = 0; k < blocks_.size(); k++) {
            const std::size_t capacity = FIRST_BLOCK << k;
            const char *begin = reinterpret_cast<const char *>(blocks_[k]);
            if (address >= begin && address < begin + capacity * sizeof(T)) {
                const std::size_t offset = static_cast<std::size_t>(address - begin);
                if (offset % sizeof(T) != 0) return -1;
                const std::size_t i = first + offset / sizeof(T);
                return i < size_ ? static_cast<int>(i) : -1;
            }
            first += capacity;
        }
        return -1;
    }

    void clear()
    {
        for (std::size_t i = size_; i-- > 0;)
            slot(i)->~T();
        for (T *block : blocks_)
            ::operator delete(static_cast<void *>(block));
        blocks_.clear();
        size_ = 0;
    }

    // Walks block by block: no index arithmetic per element.
    template <typename Item> class Iterator
    {
    public:
        Iterator(T *const *blocks, std::size_t left) : blocks_(blocks), left_(left)
        {
            if (left_) enter(FIRST_BLOCK);
        }
        Item &operator*() const { return *p_; }
        Item *operator->() const { return p_; }
        Iterator &operator++()
        {
            --left_;
            if (++p_ == blockEnd_ && left_) enter(capacity_ * 2);
            return *this;
        }
        bool operator==(const Iterator &o) const { return left_ == o.left_; }
        bool operator!=(const Iterator &o) const { return left_ != o.left_; }

    private:
        void enter(std::size_t capacity)
        {
            capacity_ = capacity;
            p_ = *blocks_++;
            blockEnd_ = p_ + capacity;
        }
        T *const *blocks_;
        std::size_t left_;
        std::size_t capacity_ = 0;
        T *p_ = nullptr, *blockEnd_ = nullptr;
    };
    typedef Iterator<T> iterator;
    typedef Iterator<const T> const_iterator;
    iterator begin() { return iterator(blocks_.data(), size_); }
    iterator end() { return iterator(nullptr, 0); }
    const_iterator begin() const { return const_iterator(blocks_.data(), size_); }
    const_iterator end() const { return const_iterator(nullptr, 0); }

private:
    static constexpr std::size_t FIRST_BLOCK = 4;

    // Block k holds FIRST_BLOCK << k elements and starts at index FIRST_BLOCK * (2^k - 1).
    static std::size_t blockOf(std::size_t i, std::size_t &offset)
    {
        std::size_t n = i / FIRST_BLOCK + 1, k = 0;
        while (n >>= 1)
            k++;
        offset = i - FIRST_BLOCK * ((std::size_t(1) << k) - 1);
        return k;
    }
    T *slot(std::size_t i) const
    {
        std::size_t offset;
        std::size_t k = blockOf(i, offset);
        return blocks_[k] + offset;
    }
    T *nextSlot()
    {
        std::size_t offset;
        std::size_t k = blockOf(size_, offset);
        if (k == blocks_.size()) {
            blocks_.reserve(k + 1);
            blocks_.push_back(static_cast<T *>(::operator new((FIRST_BLOCK << k) * sizeof(T))));
        }
        return blocks_[k] + offset;
    }

    std::vector<T *> blocks_;
    std::size_t size_ = 0;
};

} // namespace host

#endif // HOST_STABLELIST_H
