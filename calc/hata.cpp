/*
 * Composes the message texts of the error types; the named factories only return the exception, so
 * each caller writes the throw at the failing operation.
 */
#include "hata.h"

namespace dengevar {

ConversionError::ConversionError(const std::string &text)
    : Error("'" + text + "' is not a valid floating point value")
{
}

ArithmeticError ArithmeticError::divisionByZero()
{
    return ArithmeticError("Floating point division by zero");
}

ArithmeticError ArithmeticError::invalidOperation()
{
    return ArithmeticError("Invalid floating point operation");
}

ArithmeticError ArithmeticError::overflow()
{
    return ArithmeticError("Floating point overflow");
}

} // namespace dengevar
