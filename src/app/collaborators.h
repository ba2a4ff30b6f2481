#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ovanta::app {

// The names of the members of a bag of collaborators that are unset: an empty procedure or a
// null pointer. A bag lists its members with forEach; a class that keeps collaborators of its
// own beside its bags lists them with forEachCollaborator.
template <class Bag>
QStringList unsetMembers(const Bag& bag) {
    QStringList unset;
    // A reference is always set; a procedure or pointer may be empty.
    const auto visit = [&unset](const char* name, const auto& member) {
        if constexpr (requires { !member; }) {
            if (!member) unset.append(QString::fromLatin1(name));
        }
    };
    if constexpr (requires { bag.forEach(visit); })
        bag.forEach(visit);
    else
        bag.forEachCollaborator(visit);
    return unset;
}

// Every bag of collaborators that the program's assembly filled, recorded where it filled it,
// so that a check sees the bags the program really has.
class Collaborators {
public:
    // The bag must outlive this record. `absent` names members left unset on purpose: a stand-in
    // there would change what the program does; each says what it stands for.
    struct StandInByAbsence {
        const char* member;
        const char* standsFor;
    };
    template <class Bag>
    void add(const QString& name, const Bag& bag, std::vector<StandInByAbsence> absent = {}) {
        bags_.push_back({name, [&bag] { return unsetMembers(bag); }, std::move(absent)});
    }

    // "<bag>.<member>" of every member that is unset without being named a stand-in.
    QStringList unset() const;
    // "<bag>.<member>: <what it stands for>" of the members named a stand-in by their absence.
    QStringList standInsByAbsence() const;

private:
    struct Entry {
        QString name;
        std::function<QStringList()> unset;
        std::vector<StandInByAbsence> absent;
    };
    std::vector<Entry> bags_;
};

}  // namespace ovanta::app
