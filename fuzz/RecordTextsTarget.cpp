/*
 * Runs the same bytes through the Annotate reader, the DocBox reader and the line splitter in
 * turn, each from the start of the input. A record that is cut short is a normal outcome; a reader
 * that stops at the wrong offset is a violation.
 */
#include "FuzzTargets.h"
#include "records/Annotate.h"
#include "records/DocBox.h"

namespace fuzz {

void ExtractRecordTexts(Input input)
{
    try {
        core::ByteCursor cursor(input);
        const records::Annotate annotate(cursor);
        Check(annotate.Text().Length() <= records::Annotate::kMaxTextLength, "an annotation text is longer than its record");
        Check(cursor.Offset() == records::Annotate::kRecordSize, "the annotation reader did not stop after its record");
    } catch (const core::TruncatedRecord&) {
        // Being cut short is right only for an input smaller than one record.
        Check(input.size() < records::Annotate::kRecordSize, "a whole annotation record was taken as cut short");
    }

    try {
        core::ByteCursor cursor(input);
        const records::DocBox box(cursor);
        Check(cursor.Offset() == records::DocBox::kHeadSize + core::kBlockSize * static_cast<std::size_t>(box.BlockCount()),
              "the doc box reader did not stop after its text blocks");
    } catch (const core::TruncatedRecord&) {
    }
    records::DocBox::SplitLines(input);
}

} // namespace fuzz
