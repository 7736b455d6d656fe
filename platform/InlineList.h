#pragma once
// A list that keeps its first N entries inside itself, as QVarLengthArray does,
// with a move assignment that frees the target's own heap block. Qt 6.4's
// QVarLengthArray takes over the other list's heap block without freeing the
// one it had, so moving a long list into a long list leaked that block.
#include <QVarLengthArray>

#include <utility>

template <typename T, qsizetype N> class InlineList : public QVarLengthArray<T, N> {
    using Base = QVarLengthArray<T, N>;

public:
    using Base::Base;
    InlineList() = default;
    InlineList(const InlineList &) = default;
    InlineList(InlineList &&) noexcept = default;
    InlineList &operator=(const InlineList &) = default;

    InlineList &operator=(InlineList &&other) noexcept
    {
        if (this != &other) {
            this->clear();
            this->squeeze(); // back to the inline storage: the heap block is freed here
            Base::operator=(std::move(other));
        }
        return *this;
    }
};
