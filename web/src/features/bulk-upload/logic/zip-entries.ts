// The text of chosen entries of a zip (an .xlsx is one), read through the
// platform's own inflater. Only what the formula reading needs: stored and
// deflated entries, no zip64 (the upload refuses files over 20 MB first).

const END_OF_DIRECTORY = 0x06054b50;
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

/** The entries whose names `wanted` takes, as UTF-8 text; a damaged zip gives what could be read. */
export async function zipTextEntries(bytes: ArrayBuffer, wanted: (name: string) => boolean): Promise<Map<string, string>> {
  const view = new DataView(bytes);
  const texts = new Map<string, string>();
  const end = endOfDirectory(view);
  if (end === undefined) return texts;
  const count = view.getUint16(end + 10, true);
  let at = view.getUint32(end + 16, true);
  const utf8 = new TextDecoder();
  for (let index = 0; index < count && at + 46 <= view.byteLength; index++) {
    if (view.getUint32(at, true) !== DIRECTORY_ENTRY) break;
    const method = view.getUint16(at + 10, true);
    const compressedSize = view.getUint32(at + 20, true);
    const nameLength = view.getUint16(at + 28, true);
    const extraLength = view.getUint16(at + 30, true);
    const commentLength = view.getUint16(at + 32, true);
    const localHeader = view.getUint32(at + 42, true);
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
