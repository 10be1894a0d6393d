/*
 * Runs the converter from its arguments to its exit status: 0 when all went well, 1 for trouble, 2
 * for bad usage. RunConvert first secures the standard descriptors, then Run parses the options
 * and either prints a text or converts the files in turn. Write failures are reported where the
 * outputs live, and whatever else is thrown is caught in RunConvert.
 */
#include "program.h"

#include <unistd.h>

#include <cerrno>
#include <new>

#include "complaint.h"
#include "convertfile.h"
#include "helptext.h"
#include "options.h"
#include "reporttarget.h"
#include "standarddescriptors.h"
#include "stored/quoted.h"
#include "stored/systemerror.h"

namespace convert {
namespace {

constexpr int kTrouble = 1;
constexpr int kBadUsage = 2;

int BadUsage(const std::string& why, Output& err) {
    Complain(err, why + "\nEssayez \u00ab ternavel-convert --help \u00bb.");
    return kBadUsage;
}

int WriteAlone(std::string_view text, Output& err) {
    Output out(STDOUT_FILENO, "la sortie standard");
    try {
        out.Write(text);
        // Flushed inside the try, so that a failed write of buffered text is still reported and
        // changes the exit status.
        out.Flush();
        return 0;
    } catch (const WriteError& failed) {
        Complain(err, failed.Name() + " : \u00e9criture impossible : " + std::string(SystemError(failed.Error())));
        return kTrouble;
    }
}

int Convert(const Options& options, Output& err) {
    // Checked before anything is opened for writing: a report file in place of a data file would empty it.
    if (const std::string clash = ReportClash(options); !clash.empty()) return BadUsage(clash, err);
    ReportTarget target(options.report, options.verbose, err);
    if (!options.report.empty() && !target.Opened()) {
        // Saved at once, because building the message may itself change errno.
        const int error = errno;
        Complain(err, Quoted(options.report) + " : ouverture impossible : " + std::string(SystemError(error)));
        return kTrouble;
    }
    Output out(STDOUT_FILENO, "la sortie standard");
    Report report(target.Out());
    bool clean = true;
    try {
        for (const std::string& name : options.files) {
            const FileResult result = ConvertNamedFile(name, options, out, report, err);
            clean = clean && result == FileResult::frConverted;
            // Ends the loop but not the work: what was written so far is still flushed and the
            // summary given.
            if (result == FileResult::frStop) break;
        }
        // The outputs are finished before the summary, so a write that fails here leads to the
        // error message instead. Flushing err first puts what it holds ahead of the summary.
        out.Flush();
        target.Close();
        err.Flush();
        Complain(err, report.Summary());
    } catch (const WriteError& failed) {
        Complain(err, failed.Name() + " : \u00e9criture impossible : " + std::string(SystemError(failed.Error())));
        return kTrouble;
    } catch (const std::bad_alloc&) {
        // A second failure is dropped here, so that the message about memory is still given.
        try {
            out.Flush();
            target.Close();
        } catch (const WriteError&) {
        }
        Complain(err, "m\u00e9moire \u00e9puis\u00e9e : ce qui a \u00e9t\u00e9 converti jusque-l\u00e0 est \u00e9crit, le reste ne l'est pas");
        return kTrouble;
    }
    // One file with a result other than frConverted, or a troubled report, is enough for status 1.
    return clean && !report.Troubled() ? 0 : kTrouble;
}

int Run(int argc, char** argv) {
    Output err(STDERR_FILENO, "l'erreur standard");
    const ParsedOptions parsed = ParseOptions(argc, argv);
    if (!parsed.error.empty()) return BadUsage(parsed.error, err);
    if (parsed.options.help) return WriteAlone(kHelp, err);
    if (parsed.options.version) return WriteAlone(VersionText(), err);
    return Convert(parsed.options, err);
}

// Writes straight to the descriptor, with no buffer to allocate, so it works when memory has run
// out.
void SayAlone(std::string_view message) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message.data(), message.size());
}

}  // namespace

int RunConvert(int argc, char** argv) {
    // Must come before any file is opened: a new descriptor takes the lowest free number, so a
    // data file could otherwise become standard output or error.
    if (!OccupyClosedStandardDescriptors()) {
        SayAlone("ternavel-convert : /dev/null ne peut tenir la place d'un descripteur standard ferm\u00e9\n");
        return kTrouble;
    }
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        // Before anything was converted: there is not even room for standard error's buffer.
        SayAlone("ternavel-convert : m\u00e9moire \u00e9puis\u00e9e\n");
        return kTrouble;
    } catch (const std::exception& failure) {
        // Caught, so that the stack unwinds and a temporary file goes with it.
        SayAlone("ternavel-convert : erreur inattendue : ");
        SayAlone(failure.what());
        SayAlone("\n");
        return kTrouble;
    } catch (...) {
        SayAlone("ternavel-convert : erreur inattendue\n");
        return kTrouble;
    }
}

}  // namespace convert
