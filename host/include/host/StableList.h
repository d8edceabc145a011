// StableList.h: a growing list whose elements never move, for the elements a module gets handles to
// (their addresses are the handles). Storage comes in blocks: the first holds 4 elements unless the
// list is told beforehand how many to expect, and each later block twice the one before, so a list
// takes little room beyond its elements, and telling whether an address is an element takes one
// range check per block rather than a walk over the elements.
#ifndef HOST_STABLELIST_H
#define HOST_STABLELIST_H

#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <utility>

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

    // Room for n elements in the first block, when the list holds no block yet; a list told what
    // its owner will add takes no spare room. Later blocks still double.
    void expect(std::size_t n)
    {
        if (blockCount_ == 0 && n > 0 && n <= UINT16_MAX) firstCapacity_ = static_cast<std::uint16_t>(n);
    }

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
        for (std::size_t k = 0; k < blockCount_; k++) {
            const std::size_t capacity = capacityOf(k);
            const char *begin = reinterpret_cast<const char *>(block(k));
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

    // Destroys the elements and gives the blocks back; the first block's size stays for the next use.
    void clear()
    {
        for (std::size_t i = size_; i-- > 0;)
            slot(i)->~T();
        for (std::size_t k = 0; k < blockCount_; k++)
            ::operator delete(static_cast<void *>(block(k)));
        ::operator delete(static_cast<void *>(more_));
        first_ = nullptr;
        more_ = nullptr;
        blockCount_ = 0;
        size_ = 0;
    }

    // Walks block by block: no index arithmetic per element.
    template <typename Item> class Iterator
    {
    public:
        Iterator(const StableList *list, std::size_t left) : list_(list), left_(left)
        {
            if (left_) enter();
        }
        Item &operator*() const { return *p_; }
        Item *operator->() const { return p_; }
        Iterator &operator++()
        {
            --left_;
            if (++p_ == blockEnd_ && left_) enter();
            return *this;
        }
        bool operator==(const Iterator &o) const { return left_ == o.left_; }
        bool operator!=(const Iterator &o) const { return left_ != o.left_; }

    private:
        void enter()
        {
            p_ = list_->block(k_);
            blockEnd_ = p_ + list_->capacityOf(k_);
            k_++;
        }
        const StableList *list_;
        std::size_t left_;
        std::size_t k_ = 0;
        T *p_ = nullptr, *blockEnd_ = nullptr;
    };
    typedef Iterator<T> iterator;
    typedef Iterator<const T> const_iterator;
    iterator begin() { return iterator(this, size_); }
    iterator end() { return iterator(nullptr, 0); }
    const_iterator begin() const { return const_iterator(this, size_); }
    const_iterator end() const { return const_iterator(nullptr, 0); }

private:
    // Block k holds firstCapacity_ << k elements and starts at index firstCapacity_ * (2^k - 1).
    std::size_t capacityOf(std::size_t k) const { return std::size_t(firstCapacity_) << k; }
    T *block(std::size_t k) const { return k == 0 ? first_ : more_[k - 1]; }
    std::size_t blockOf(std::size_t i, std::size_t &offset) const
    {
        std::size_t n = i / firstCapacity_ + 1, k = 0;
        while (n >>= 1)
            k++;
        offset = i - firstCapacity_ * ((std::size_t(1) << k) - 1);
        return k;
    }
    T *slot(std::size_t i) const
    {
        if (i < firstCapacity_) return first_ + i;
        std::size_t offset;
        std::size_t k = blockOf(i, offset);
        return block(k) + offset;
    }
    T *nextSlot()
    {
        std::size_t offset;
        std::size_t k = blockOf(size_, offset);
        if (k == blockCount_) addBlock(k);
        return block(k) + offset;
    }
    // Blocks are few, so the table of the later ones is made again for each new block.
    void addBlock(std::size_t k)
    {
        T *items = static_cast<T *>(::operator new(capacityOf(k) * sizeof(T)));
        if (k > 0) {
            T **table;
            try {
                table = static_cast<T **>(::operator new(k * sizeof(T *)));
            } catch (...) {
                ::operator delete(static_cast<void *>(items));
                throw;
            }
            for (std::size_t j = 0; j + 1 < k; j++)
                table[j] = more_[j];
            table[k - 1] = items;
            ::operator delete(static_cast<void *>(more_));
            more_ = table;
        } else {
            first_ = items;
        }
        blockCount_ = static_cast<std::uint16_t>(k + 1);
    }

    T *first_ = nullptr; // block 0
    T **more_ = nullptr; // blocks 1, 2, ...
    std::uint32_t size_ = 0;
    std::uint16_t blockCount_ = 0;
    std::uint16_t firstCapacity_ = 4;
};

} // namespace host

#endif // HOST_STABLELIST_H
