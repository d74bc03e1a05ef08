// The text of chosen entries of a zip (an .xlsx is one), read through the
// platform's own inflater. Only what the formula reading needs: stored and
// deflated entries. Streaming writers may mark even a small file zip64 (its
// directory's place and sizes in zip64 records); the upload refuses files
// over 20 MB first, so every value still fits a number.

const END_OF_DIRECTORY = 0x06054b50;
const ZIP64_END_OF_DIRECTORY = 0x06064b50;
const ZIP64_LOCATOR = 0x07064b50;
const ZIP64_EXTRA = 0x0001;
const DIRECTORY_ENTRY = 0x02014b50;
const LOCAL_HEADER = 0x04034b50;

async function inflate(data: Uint8Array): Promise<Uint8Array> {
  const input = new ReadableStream<Uint8Array>({
    start(controller) {
      controller.enqueue(data);
      controller.close();
    },
  });
  const reader = input.pipeThrough(new DecompressionStream('deflate-raw') as unknown as ReadableWritablePair<Uint8Array, Uint8Array>).getReader();
  const parts: Uint8Array[] = [];
  let length = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    parts.push(value);
    length += value.length;
  }
  const whole = new Uint8Array(length);
  let at = 0;
  for (const part of parts) {
    whole.set(part, at);
    at += part.length;
  }
  return whole;
}

function endOfDirectory(view: DataView): number | undefined {
  // The record is 22 bytes, followed by a comment of at most 65535.
  for (let at = view.byteLength - 22; at >= Math.max(0, view.byteLength - 22 - 65535); at--) {
    if (view.getUint32(at, true) === END_OF_DIRECTORY) return at;
  }
  return undefined;
}

const uint64 = (view: DataView, at: number) => Number(view.getBigUint64(at, true));

/** The directory's entry count and place: the zip64 record's where the classic one says "see zip64". */
function directoryOf(view: DataView, end: number): { count: number; at: number } {
  const count = view.getUint16(end + 10, true);
  const at = view.getUint32(end + 16, true);
  const locator = end - 20;
  if ((count !== 0xffff && at !== 0xffffffff) || locator < 0 || view.getUint32(locator, true) !== ZIP64_LOCATOR) return { count, at };
  const record = uint64(view, locator + 8);
  if (record + 56 > view.byteLength || view.getUint32(record, true) !== ZIP64_END_OF_DIRECTORY) return { count, at };
  return { count: uint64(view, record + 32), at: uint64(view, record + 48) };
}

/** An entry's compressed size and local header place, from its zip64 extra field where the directory says so. */
function entrySpan(view: DataView, entry: number, nameLength: number, extraLength: number): { compressedSize: number; localHeader: number } {
  let compressedSize = view.getUint32(entry + 20, true);
  let localHeader = view.getUint32(entry + 42, true);
  const uncompressedMarked = view.getUint32(entry + 24, true) === 0xffffffff;
  for (let at = entry + 46 + nameLength, end = at + extraLength; at + 4 <= end; ) {
    const id = view.getUint16(at, true);
    const size = view.getUint16(at + 2, true);
    if (id === ZIP64_EXTRA) {
      // Only the marked values are there, in this order.
      let field = at + 4 + (uncompressedMarked ? 8 : 0);
      if (compressedSize === 0xffffffff && field + 8 <= at + 4 + size) {
        compressedSize = uint64(view, field);
        field += 8;
      }
      if (localHeader === 0xffffffff && field + 8 <= at + 4 + size) localHeader = uint64(view, field);
    }
    at += 4 + size;
  }
  return { compressedSize, localHeader };
}

/** The entries whose names `wanted` takes, as UTF-8 text; a damaged zip gives what could be read. */
export async function zipTextEntries(bytes: ArrayBuffer, wanted: (name: string) => boolean): Promise<Map<string, string>> {
  const view = new DataView(bytes);
  const texts = new Map<string, string>();
  const end = endOfDirectory(view);
  if (end === undefined) return texts;
  const directory = directoryOf(view, end);
  const count = directory.count;
  let at = directory.at;
  const utf8 = new TextDecoder();
  for (let index = 0; index < count && at + 46 <= view.byteLength; index++) {
    if (view.getUint32(at, true) !== DIRECTORY_ENTRY) break;
    const method = view.getUint16(at + 10, true);
    const nameLength = view.getUint16(at + 28, true);
    const extraLength = view.getUint16(at + 30, true);
    const commentLength = view.getUint16(at + 32, true);
    const { compressedSize, localHeader } = entrySpan(view, at, nameLength, extraLength);
    const name = utf8.decode(new Uint8Array(bytes, at + 46, nameLength));
    at += 46 + nameLength + extraLength + commentLength;
    if (!wanted(name) || localHeader + 30 > view.byteLength || view.getUint32(localHeader, true) !== LOCAL_HEADER) continue;
    const start = localHeader + 30 + view.getUint16(localHeader + 26, true) + view.getUint16(localHeader + 28, true);
    if (start + compressedSize > view.byteLength) continue;
    const data = new Uint8Array(bytes, start, compressedSize);
    if (method === 0) texts.set(name, utf8.decode(data));
    else if (method === 8) texts.set(name, utf8.decode(await inflate(data)));
  }
  return texts;
}
