/*
 * Calls a label printer's DLL, whose functions are known here only by name and a row of letters.
 * libraryOf() gives the file and the letters for an output, the constructor settles where the file
 * is, and the first call() loads it. Each call() then turns its arguments into machine words as
 * the letters direct.
 */
#include "parts/rules/label_library.h"

namespace workshop {
namespace {

struct Declared {
    const char* file = "";
    /// For each function, a letter to a parameter: i a number, t a text. After "=" it returns a number.
    QMap<QString, QString> parameters;
};

// Nothing in this code compares the letters with the DLL itself. A wrong letter or a missing one
// would hand the function a number for an address, or too few words.
Declared libraryOf(LabelOutput output)
{
    switch (output) {
    case LabelOutput::Argox:
        return {"WINPPLA.DLL",
                {{"A_CreatePrn", "it="},
                 {"A_Prn_Text_TrueType", "iiitiiiiitti="},
                 {"A_Prn_Text_TrueType_W", "iiiitiiiiitti="},
                 {"A_Prn_Text", "iiiiiiiiit="},
                 {"A_Prn_Barcode", "iiiiiiiiit="},
                 {"A_Get_Graphic", "iiiit="},
                 {"A_Set_Darkness", "i="},
                 {"A_Print_Out", "iiii="},
                 {"A_ClosePrn", ""}}};
    case LabelOutput::Godex:
        return {"EZWEB.DLL",
                {{"openport", "t"},
                 {"beginjob", "iiiiii="},
                 {"sendcommand", "t="},
                 {"intloadimage", "ttt="},
                 {"extloadimage", "ttt="},
                 {"closeport", "="},
                 {"endjob", "="},
                 {"ecTextOut", "iiitt="},
                 {"getjobcount", "="},
                 {"ectextoutr", "iiittiii="},
                 {"ectextdownload", "ittiiit="},
                 {"putimage", "iiti="},
                 {"downloadimage", "tit="},
                 {"ectextoutfine", "iiittiiiiiii="}}};
    case LabelOutput::Tsc:
        return {"TSCLIB.DLL",
                {{"openport", "t"},
                 {"closeport", ""},
                 {"sendcommand", "t"},
                 {"setup", "ttttttt"},
                 {"downloadpcx", "tt"},
                 {"barcode", "ttttttttt"},
                 {"printerfont", "ttttttt"},
                 {"clearbuffer", ""},
                 {"printlabel", "tt"},
                 {"formfeed", ""},
                 {"nobackfeed", ""},
                 {"windowsfont", "iiiiiitt"}}};
    default:
        return {};
    }
}

} // namespace

QString printable(QString text)
{
    // Carriage return, line feed, tab and escape are all of this category: "A", a line break and
    // "B" become "AB".
    return text.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
}

LabelLibrary::LabelLibrary(const Installation& installation, LabelOutput output)
{
    const Declared declared = libraryOf(output);
    // Never from the installation's folder: whoever may write the shared folder could plant a library there
    // that every workstation would run.
    // The maker's name is matched in any letter case, as on the maker's own system.
    const QString folder = installation.platform.programFolder();
    // An empty folder must not reach QDir, which would take it for the current directory.
    const QStringList beside =
        folder.isEmpty() ? QStringList() : QDir(folder).entryList({declared.file}, QDir::Files);
    m_file = beside.isEmpty() ? QString(declared.file) : QDir(folder).filePath(beside.first());
    m_parameters = declared.parameters;
}

int LabelLibrary::call(const QString& function, const QVariantList& arguments)
{
    if (!m_library)
        m_library.emplace(m_file);
    const QString parameters = m_parameters.value(function);
    // Owns the encoded texts until the function has returned, because `words` holds only their
    // addresses. Growing the list does not move the bytes of the texts already in it.
    QByteArrayList texts;
    std::vector<NativeLibrary::Word> words;
    for (const QChar type : parameters.section('=', 0, 0)) {
        // The number of words so far is the index of the next argument. Past the end of the list,
        // value() gives an invalid QVariant, which becomes an empty text or 0.
        const QVariant argument = arguments.value(std::ssize(words));
        if (type == 't')
            words.push_back(
                wordOf(texts.emplace_back(big5::encode(printable(argument.toString()))).constData()));
        else
            words.push_back(argument.toInt());
    }
    const auto result = m_library->call(function.toLatin1().constData(), words);
    // The cast to 32 bits keeps the sign of an error code: a word of 0xFFFFFFFF comes back as -1.
    return parameters.endsWith('=') ? static_cast<qint32>(result) : 0;
}

} // namespace workshop
