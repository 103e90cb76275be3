#pragma once

#include "platform/Namespace.h"

#include <QCoreApplication>
#include <QLibrary>

namespace platform {

/// A library that the program loads on its first use instead of at start: one of the system's, or one of the program's
/// own modules. Once loaded, it stays loaded for the rest of the run, also when this object goes.
class Library {
public:
    /// A library of the system by its name and the major version that the program was built against.
    Library(const char* name, int version) : _library(name, version) {}

    /// One of the program's modules, which lie beside it.
    explicit Library(const char* module) : _library(QCoreApplication::applicationDirPath() + "/" + module) {}

    /// Looks a function up by name, into a pointer of its type; false when the library lacks it or is missing.
    template <class Function>
    bool resolve(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(_library.resolve(name));
        return function != nullptr;
    }

private:
    QLibrary _library;
};

}  // namespace platform
