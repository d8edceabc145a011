// ShortList.h: a growing list of plain values (pointers) that keeps its first N in itself. A vessel's
// thruster groups and animations mostly hold one or two pointers each; kept inline they take no
// heap, and the list is no larger than a std::vector.
#ifndef HOST_SHORTLIST_H
#define HOST_SHORTLIST_H

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

namespace host
{

template <typename T, std::size_t N> class ShortList
{
    static_assert(std::is_trivially_copyable<T>::value, "a ShortList copies its items as bytes");
    static_assert(N >= 1, "a ShortList holds at least one item in itself");

public:
    ShortList() = default;
    ShortList(const ShortList &o) { append(o.data(), o.size_); }
    ShortList &operator=(const ShortList &o)
    {
        if (this != &o) {
            release();
            size_ = 0;
            append(o.data(), o.size_);
        }
        return *this;
    }
    ~ShortList() { release(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T *data() { return onHeap() ? heap_ : inline_; }
    const T *data() const { return onHeap() ? heap_ : inline_; }
    T *begin() { return data(); }
    T *end() { return data() + size_; }
    const T *begin() const { return data(); }
    const T *end() const { return data() + size_; }
    T &operator[](std::size_t i) { return data()[i]; }
    const T &operator[](std::size_t i) const { return data()[i]; }
    T &front() { return data()[0]; }
    const T &front() const { return data()[0]; }
    T &back() { return data()[size_ - 1]; }
    const T &back() const { return data()[size_ - 1]; }

    void push_back(T item) // by value: the item may be one of the list's own
    {
        if (size_ == capacity_) grow(capacity_ * 2);
        data()[size_++] = item;
    }

private:
    bool onHeap() const { return capacity_ > N; }
    void append(const T *items, std::size_t n)
    {
        if (size_ + n > capacity_) grow(size_ + n);
        for (std::size_t i = 0; i < n; i++)
            data()[size_ + i] = items[i];
        size_ += static_cast<std::uint32_t>(n);
    }
    void grow(std::size_t capacity)
    {
        T *items = static_cast<T *>(::operator new(capacity * sizeof(T)));
        const T *old = data();
        for (std::size_t i = 0; i < size_; i++)
            items[i] = old[i];
        release();
        heap_ = items;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }
    void release()
    {
        if (onHeap()) ::operator delete(static_cast<void *>(heap_));
        capacity_ = N;
    }

    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N;
    union {
        T inline_[N];
        T *heap_;
    };
};

} // namespace host

#endif // HOST_SHORTLIST_H
