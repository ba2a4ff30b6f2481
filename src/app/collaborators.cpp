#include "app/collaborators.h"

#include <algorithm>

namespace ovanta::app {

QStringList Collaborators::unset() const {
    QStringList names;
    for (const Entry& bag : bags_) {
        const QStringList unset = bag.unset();
        for (const QString& member : unset) {
            const bool named = std::any_of(bag.absent.begin(), bag.absent.end(), [&member](const auto& a) {
                return member == QLatin1String(a.member);
            });
            if (!named) names.append(bag.name + QLatin1Char('.') + member);
        }
        // A member named absent that is set has outgrown its naming.
        for (const StandInByAbsence& absent : bag.absent) {
            if (!unset.contains(QLatin1String(absent.member)))
                names.append(bag.name + QLatin1Char('.') + QLatin1String(absent.member) +
                             QStringLiteral(" (set, but named absent)"));
        }
    }
    return names;
}

QStringList Collaborators::standInsByAbsence() const {
    QStringList names;
    for (const Entry& bag : bags_) {
        for (const StandInByAbsence& absent : bag.absent)
            names.append(bag.name + QLatin1Char('.') + QLatin1String(absent.member) + QStringLiteral(": ") +
                         QLatin1String(absent.standsFor));
    }
    return names;
}

}  // namespace ovanta::app
