#pragma once

#include <stdexcept>
#include <string>

namespace dengevar {

// Errors that stop the operation in progress; the windows show what() in the
// standard error box, the command-line calculator prints it.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A text that is no number: "'<text>' is not a valid floating point value".
class ConversionError : public Error
{
public:
    explicit ConversionError(const std::string &text);
};

// An arithmetic fault, reported with the platform's wording:
// "Floating point division by zero", "Invalid floating point operation",
// "Floating point overflow".
class ArithmeticError : public Error
{
public:
    using Error::Error;
    static ArithmeticError divisionByZero();
    static ArithmeticError invalidOperation();
    static ArithmeticError overflow();
};

} // namespace dengevar
