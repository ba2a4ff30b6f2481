#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/formats/twips.h"
#include "core/ports/port_types.h"

namespace ovanta::testing {

// Arguments written as short text, so that a test compares a whole call at once.
std::string callArg(const QString& value);
std::string callArg(const QStringList& value);
std::string callArg(const QByteArray& value);
std::string callArg(const QPoint& value);
std::string callArg(const QSize& value);
std::string callArg(const QRect& value);
std::string callArg(const core::TwipsPoint& value);
std::string callArg(const core::TwipsBox& value);
std::string callArg(const QImage& value);
std::string callArg(core::CellRef value);
std::string callArg(bool value);

template <typename T>
requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)std::string callArg(T value) {
    return std::to_string(value);
}

// Enums are written as their number.
template <typename E>
requires std::is_enum_v<E> std::string callArg(E value) {
    return std::to_string(static_cast<long long>(value));
}

// One call as the log holds it: name(arg, arg, ...).
template <typename... Args>
std::string call(std::string_view name, const Args&... args) {
    std::string text(name);
    text += '(';
    bool first = true;
    ((text += first ? "" : ", ", text += callArg(args), first = false), ...);
    text += ')';
    return text;
}

// The calls a recording double received, in order.
class CallLog {
public:
    template <typename... Args>
    void add(std::string_view name, const Args&... args) {
        calls_.push_back(call(name, args...));
    }

    const std::vector<std::string>& calls() const { return calls_; }
    // How many calls of this operation, whatever their arguments.
    int count(std::string_view name) const;
    void clear() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
};

// Answers that a double gives in turn; once they run out, the fallback.
template <typename T>
class Answers {
public:
    explicit Answers(T fallback = T{}) : fallback_(std::move(fallback)) {}

    void push(T answer) { queued_.push_back(std::move(answer)); }
    void setFallback(T answer) { fallback_ = std::move(answer); }

    T next() {
        if (queued_.empty()) return fallback_;
        T answer = std::move(queued_.front());
        queued_.pop_front();
        return answer;
    }

private:
    T fallback_;
    std::deque<T> queued_;
};

}  // namespace ovanta::testing
