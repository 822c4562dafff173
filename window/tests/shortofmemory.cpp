// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One run of the window short of memory: a long text arrives in BKZ one way,
// the window is painted, the button pressed and the window closed, with the
// process's address space limited to what it has plus a budget.
//   shortofmemory keys|menu|drop <budget in MiB> <characters>
// It prints what became of the text and the click, and the German messages
// shown; it ends with 0 unless it crashed.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "application.h"
#include "upersonal.h"

namespace {

long addressSpaceBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

void arrive(QLineEdit* field, const std::string& way, const QString& text)
{
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    if (way == "keys") {
        QTest::keySequence(field, QKeySequence::Paste);
    } else if (way == "menu") {
        QContextMenuEvent opening(QContextMenuEvent::Keyboard, QPoint(4, 4), field->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(field, &opening);
        // The menu goes when it closes, and Qt 6.8 closes it on the entry's trigger.
        const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* paste = nullptr;
        for (QAction* action : menu ? menu->actions() : QList<QAction*>())
            paste = action->text().startsWith(QLineEdit::tr("&Paste")) ? action : paste;
        if (paste)
            paste->trigger();
        else
            std::printf("no menu with „Einfügen“\n");
        if (menu)
            menu->close();
    } else if (way == "drop") {
        QMimeData dropped;
        dropped.setText(text);
        QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        QDragMoveEvent move(QPoint(4, 4), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &move);
        QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &drop);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        (void)std::fputs("usage: shortofmemory keys|menu|drop <budget in MiB> <characters>\n", stderr);
        return 2;
    }
#ifdef __SANITIZE_ADDRESS__
    std::printf("skipped: AddressSanitizer's shadow memory takes the address space that is limited here\n");
    return 77;
#endif
    const std::string way = argv[1];
    const long budget = std::strtol(argv[2], nullptr, 10) * 1024 * 1024;
    const qsizetype characters = std::strtol(argv[3], nullptr, 10);

    Application application(argc, argv);
    int messages = 0;
    QTimer closer; // a message box waits for its user: here, it is read and closed
    QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("message: %s\n", qPrintable(box->text()));
            ++messages;
            box->close();
        }
    });
    closer.start(50);

    auto window = std::make_unique<Tfpersonal>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return 3;
    // The text stands ready in another program's memory, as a clipboard's does.
    const QString text(characters, QChar(u'T'));
    QGuiApplication::clipboard()->setText(text);

    const rlimit limit{static_cast<rlim_t>(addressSpaceBytes() + budget), RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);

    auto* field = window->findChild<QLineEdit*>(QStringLiteral("eBKZ"));
    arrive(field, way, text);
    std::printf("BKZ holds %lld characters\n", static_cast<long long>(field->text().size()));
    window->repaint();
    window->findChild<QPushButton*>(QStringLiteral("D22"))->click();
    window->repaint();
    QTest::qWait(100);
    std::printf("check digits: %s %s %s %s\n", qPrintable(window->findChild<QLineEdit*>("ePZ1")->text()),
                qPrintable(window->findChild<QLineEdit*>("ePZ2")->text()),
                qPrintable(window->findChild<QLineEdit*>("ePZ3")->text()),
                qPrintable(window->findChild<QLineEdit*>("ePZ4")->text()));
    window->close();
    window.reset();
    std::printf("closed, %d messages\n", messages);
    return 0;
}
