#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// A page's control, found by its object name as a person finds it by its
// place; a missing control ends the test run.
template <typename T>
T *control(const QObject *root, const char *name)
{
    T *found = root->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

template <typename T>
T *control(const QObject &root, const char *name)
{
    return control<T>(&root, name);
}
