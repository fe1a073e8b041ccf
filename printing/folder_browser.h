#pragma once

#include <QString>

class QWidget;

namespace printing {

// The folder browser of the print run: the full path of the folder the user picks, as the
// platform gives it (no separator added; the root comes back as "/"), or "" when cancelled.
class ComDir {
public:
    explicit ComDir(QWidget* owner = nullptr) : owner_(owner) {}
    QString ShowDir(const QString& title) const;

private:
    QWidget* owner_;
};

} // namespace printing
