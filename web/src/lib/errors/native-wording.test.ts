import { readdirSync, readFileSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';

// The page decides by a failure's kind, status and answer body
// (lib/errors/failure.ts), never by how the native side, libcurl or a server
// words it: a reworded message must not change what a screen does. This reads
// every source of the page for a rule over such wording, in each form one can
// take: a regular expression (after `=`, `(`, `=>`, `return`, in a list…), a
// text given to `includes`, `startsWith`, `match`, `test`… over a message, any
// text of the native side's own Spanish failures, a status read out of a text
// ("413" searched for, a status in a pattern) and the " — " cut of
// "HTTP {status} — {body}". fetch's own four network texts are the one
// exception: fetch gives nothing else.

const srcRoot = resolve(__dirname, '../..');
const nativeRoot = resolve(srcRoot, '../../native/src');

// What the native commands, libcurl and a failed call in general write:
// English wording of failures, an HTTP status line, the cut before a body.
const failureWording = [
  /HTTP request failed|HTTP API error|Token not found|Store not found|invalid args/i,
  /HTTP\s*(\(|\\d|\d{3})/i,
  /fail|error|refused|reset|unreach|connect|resolve|network|timed? ?out|too slow|empty reply|returned nothing|nothing was sent|not sent again/i,
  /error decoding|only over https|invalid header|unsupported http|not json/i,
  /\s—\s|\\u2014/,
];

/** fetch's network failures, as each engine words them (lib/errors/failure.ts): the only texts read. */
const fetchOwnTexts = ['^Load failed$', '^Failed to fetch$', '^NetworkError when attempting to fetch resource\\.?$', '^fetch failed$'];

/** A status read out of a text: a bare "413" searched for, or a status written into a pattern. */
const searchedStatus = /^[1-5]\d\d$/;
const statusInPattern = /(^|[^\d{,.\\])[1-5]\d\d($|[^\d},])/;

/** A pattern or text that names something: at least one word of four letters (so `/\s+/` or `/[áé]/` judge nothing). */
const namesAWord = (text: string) => /\p{L}{4,}/u.test(text.replace(/\\[a-zA-Z]|\[[^\]]*\]/g, ' '));

/** The string literals of C++ sources, escapes left as written. */
function cppLiterals(text: string): string[] {
  return [...text.matchAll(/"((?:\\.|[^"\\\n])*)"/g)].map((found) => found[1]);
}

function cppFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return cppFiles(path);
    return /\.(cpp|hpp)$/.test(entry.name) ? [path] : [];
  });
}

/** A Spanish text: a letter only Spanish writes here, or two of its small words. */
const isSpanish = (text: string) => /[áéíóúñ¿¡]/i.test(text) || (text.match(/(^|\s)(el|la|los|las|del|al|un|una|se|de|no)(?=\s)/gi)?.length ?? 0) >= 2;

/** The Spanish texts of the native side (its failures: "No se seleccionó un directorio", "Error al leer el stream de datos: "…). */
function nativeSpanishTexts(): string[] {
  const spanish = (text: string) => text.length >= 8 && namesAWord(text) && isSpanish(text);
  return [...new Set(cppFiles(nativeRoot).flatMap((file) => cppLiterals(readFileSync(file, 'utf8')).filter(spanish)))];
}

type Found = { form: string; text: string };

/** The line without its trailing comment, or nothing for a line of a block comment. */
function codeOf(line: string): string {
  if (/^\s*(\*|\/\*)/.test(line)) return '';
  return line.replace(/(^|\s)\/\/.*$/, '$1');
}

/** The regular expressions a line writes: literals wherever an expression may start, and `new RegExp(…)`. */
function patternsIn(code: string): { source: string; flags: string }[] {
  // Not a JSX tag's "/>" or "</p>": no pattern starts with ">" or runs into a name after its flags.
  const literals = [...code.matchAll(/(?:^|[(,=:[!&|?{};>]|\breturn|\bcase)\s*\/(?!>)((?:\\.|\[(?:\\.|[^\]\n])*\]|[^/\\\n[*])(?:\\.|\[(?:\\.|[^\]\n])*\]|[^/\\\n[])*)\/([dgimsuvy]*)(?![\w$])/g)].map(
    (found) => ({ source: found[1], flags: found[2] }),
  );
  const built = [...code.matchAll(/new RegExp\(\s*(['"`])((?:\\.|(?!\1).)*)\1(?:\s*,\s*(['"`])([a-z]*)\3)?/g)].map((found) => ({ source: found[2].replace(/\\\\/g, '\\'), flags: found[4] ?? '' }));
  return [...literals, ...built];
}

/** The texts a line searches a message for. */
function searchedIn(code: string): string[] {
  return [...code.matchAll(/\.(?:includes|startsWith|endsWith|indexOf|lastIndexOf|match|matchAll|search|test|split|replace|replaceAll)\(\s*(['"`])((?:\\.|(?!\1).)*)\1/g)].map((found) => found[2]);
}

/** Every text literal of a line. */
function textsIn(code: string): string[] {
  return [...code.matchAll(/(['"`])((?:\\.|(?!\1).)*)\1/g)].map((found) => found[2]);
}

function compiled(source: string, flags: string): RegExp | undefined {
  try {
    return new RegExp(source, flags.replace(/[gy]/g, ''));
  } catch {
    return undefined;
  }
}

const spanishNative = nativeSpanishTexts();
const readsSpanishNative = (text: string) => {
  const folded = text.toLowerCase();
  // Words of it, not a lone word a native text happens to hold ("directorio").
  if (!/\S\s+\S/.test(text) || folded.length < 8 || !namesAWord(text)) return false;
  return spanishNative.some((native) => native.toLowerCase().includes(folded) || folded.includes(native.toLowerCase()));
};

/** What in a source decides by a failure's wording, each with the form it takes. */
function wordingRulesIn(text: string): Found[] {
  return text.split('\n').flatMap((line) => {
    const code = codeOf(line);
    const found: Found[] = [];
    for (const { source, flags } of patternsIn(code)) {
      if (fetchOwnTexts.includes(source)) continue;
      if (failureWording.some((wording) => wording.test(source))) found.push({ form: 'a pattern over failure wording', text: source });
      else if (statusInPattern.test(source)) found.push({ form: 'a status read from a text', text: source });
      else if (namesAWord(source) && spanishNative.some((native) => compiled(source, flags)?.test(native))) found.push({ form: 'a pattern over a native Spanish text', text: source });
    }
    for (const searched of searchedIn(code)) {
      if (failureWording.some((wording) => wording.test(searched))) found.push({ form: 'a search over failure wording', text: searched });
      else if (searchedStatus.test(searched)) found.push({ form: 'a status read from a text', text: searched });
    }
    for (const literal of textsIn(code)) {
      if (readsSpanishNative(literal)) found.push({ form: 'a native Spanish text', text: literal });
    }
    return found;
  });
}

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return entry.name === 'test' ? [] : sourceFiles(path);
    return /\.tsx?$/.test(entry.name) && !/\.(test|bench)\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

describe('no decision over a failure\'s wording', () => {
  it('knows the native side\'s Spanish failure texts', () => {
    expect(spanishNative).toEqual(expect.arrayContaining(['No se seleccionó un directorio', 'Error al leer el stream de datos: ', 'No se seleccionó un archivo']));
  });

  // Each form a wording rule can take, on a probe line of its own.
  it.each([
    ['a list of patterns', "const unreached = [/Couldn't connect to server/i, /Connection refused/i];", 2],
    ['a search for a status line', "if (message.includes('HTTP 401')) signOut();", 1],
    ['a status captured from the text', 'const status = /HTTP (\\d{3})(?: — |$)/.exec(message);', 1],
    ['a pattern after return', 'return /Operation too slow/.test(text);', 1],
    ['a pattern right after =>', 'const slow = (text: string) => /operation too slow/i.test(text);', 1],
    ['a pattern built from a text', "const slow = new RegExp('timed out', 'i');", 1],
    ['a prefix searched for', "if (!message.startsWith('HTTP request failed')) return false;", 1],
    ['a match over a message', 'const found = message.match(/Could not resolve host/);', 1],
    ['a native Spanish text in a pattern', "const steps = [[/Error al (crear|escribir en) el archivo CSV/, 'No se pudo escribir.']];", 1],
    ['a native Spanish text searched for', "if (text.includes('No se seleccionó un directorio')) return cancelled;", 1],
    ['a native Spanish text compared', "if (message === 'Error al leer el stream de datos') return cut;", 1],
    ['a bare status searched for', "if (message.includes('413')) return brandLimit;", 1],
    ['a status in a pattern', 'if (/\\b5\\d\\d\\b|\\b413\\b/.test(message)) return serverDown;', 1],
    ['the cut before the body', "const at = message.indexOf(' — ');", 1],
    ['the cut as a split', "const [, body] = message.split(' — ');", 1],
    ['a failure word in a case', "case /refused/.test(message):", 1],
  ])('finds %s', (_form, probe, count) => {
    expect(wordingRulesIn(probe)).toHaveLength(count);
  });

  it.each([
    ["fetch's own texts", 'const fetchNetworkTexts = [/^Load failed$/, /^Failed to fetch$/, /^NetworkError when attempting to fetch resource\\.?$/, /^fetch failed$/];'],
    ["the page's own message", 'super(`Operation too slow: nothing arrived for ${seconds} seconds`);'],
    ['a comment', "// a refused connection reads \"HTTP request failed: Couldn't connect to server\""],
    ['a block comment', ' * such as "HTTP 401 — Unauthorized"'],
    ['a division', 'const total = amount / 100; const half = total / 2;'],
    ['a pattern naming no word', "const words = text.trim().split(/\\s+/); const folded = text.replace(/[\\u0300-\\u036f]/g, '');"],
    ['a number pattern', 'const money = /^\\d{1,3}(\\.\\d{3})*(,\\d{1,2})?$/;'],
    ["the page's own Spanish sentence", "const reason = 'No se pudo escribir el archivo en la carpeta elegida.';"],
    ['a status read as a field', 'if (readFailure(error).status === 413) return brandLimit;'],
  ])('leaves alone %s', (_case, fine) => {
    expect(wordingRulesIn(fine)).toEqual([]);
  });

  it('holds for every source of the page', () => {
    const found = sourceFiles(srcRoot).flatMap((file) =>
      wordingRulesIn(readFileSync(file, 'utf8')).map(({ form, text }) => `${relative(srcRoot, file)}: ${form}: ${text}`),
    );
    expect(found).toEqual([]);
  });
});

// A screen shows a failure by the failure table (./error-text.ts, ./failure-sentence.ts), never
// by the caught value's own text: that is the native side's, libcurl's, a library's or a
// server's wording, often English. This finds, in the screens' sources, the message of a value
// a `catch`, `.catch` or `onError` binds, read anywhere but in a log, a throw or a new error.
const screenRoots = ['features', 'ui'].map((folder) => join(srcRoot, folder));

/** Where a caught value's own text is read for good reason, each with the reason. */
const ownTextReaders: Record<string, string> = {
  // The import's own errors are the page's Spanish texts; calls' failures go through the table.
  'features/bulk-upload/logic/import-orchestrator.ts': 'the page\'s own errors, told apart from calls by their type',
  // Judged (a damaged zip), never shown.
  'features/bulk-upload/logic/read-spreadsheet.ts': 'a reader\'s failure judged, never shown',
  // The OAuth hook's own Spanish reasons for ending a wait, told apart by their type.
  'features/integrations/mercado-pago/logic/connection-failure.ts': 'the page\'s own reasons, by their type',
  // The end-to-end tests' stand-in shows the raw outcome on purpose: the tests read it.
  'features/auth/harness/SessionProbeHarness.tsx': 'a test stand-in, not a screen',
};

/** The names a `catch (x)`, `.catch((x) =>`, `onError: (x) =>` or a reader's `(error: unknown)` binds in a source. */
function caughtNames(text: string): string[] {
  const bound = [...text.matchAll(/\bcatch\s*\(\s*(\w+)|\.catch\(\s*\(?\s*(\w+)|\bonError\s*[:(]\s*(?:async\s*)?\(?\s*(\w+)|[(,]\s*(error|err|failure|reason|cause|caught)\s*:\s*unknown\b/g)].map((found) => found[1] ?? found[2] ?? found[3] ?? found[4]);
  return [...new Set(bound)];
}

/** The lines of a source that read a caught value's own text ("x.message", "String(x)", "${x}"), outside logs, throws and new errors. */
function caughtTextsIn(text: string): string[] {
  const names = caughtNames(text);
  if (names.length === 0) return [];
  const reads = names.map((name) => new RegExp(`(?<![\\w.?])${name}\\.message\\b|\\bString\\(\\s*${name}\\s*\\)|\\$\\{\\s*${name}\\s*\\}`));
  return text
    .split('\n')
    .map(codeOf)
    .filter((code) => !/\bconsole\.\w+\(|\bthrow\b|\bnew \w*Error\(/.test(code) && reads.some((read) => read.test(code)))
    .map((code) => code.trim());
}

describe('no screen shows a caught failure\'s own text', () => {
  it.each([
    ['a toast of the message', "} catch (error) {\n  toast({ title: 'Error', description: error instanceof Error ? error.message : 'Ocurrió un error' });"],
    ['a message kept for a toast below', "} catch (error) {\n  const message = error instanceof Error && error.message ? error.message : 'Ocurrio un error al guardar la franja horaria';"],
    ['a mutation\'s failure', "onError: (failure) => setText(String(failure)),"],
    ['a promise\'s failure in a template', ".catch((reason) => setLine(`No se pudo leer: ${reason}`));"],
    ['a reader of a code out of the message', "function rawErrorText(error: unknown): string {\n  return error instanceof Error && error.message ? error.message : 'UNKNOWN_ERROR';"],
  ])('finds %s', (_form, probe) => {
    expect(caughtTextsIn(probe)).toHaveLength(1);
  });

  it.each([
    ['a log', "} catch (error) {\n  console.error('Failed to refresh /me', error.message);"],
    ['a new error', "} catch (error) {\n  throw new HttpError(error instanceof Error ? error.message : String(error), config);"],
    ['a field\'s own message', "} catch (error) {}\nerrors={fieldState.error?.message ? [fieldState.error.message] : []}"],
    ['the failure table\'s text', "} catch (error) {\n  toast({ title: 'Error', description: failureLine('Ocurrio un error al guardar la franja horaria', codeText(error), '') });"],
  ])('leaves alone %s', (_case, fine) => {
    expect(caughtTextsIn(fine)).toEqual([]);
  });

  it('holds for every screen', () => {
    const found = screenRoots.flatMap(sourceFiles).flatMap((file) => {
      const name = relative(srcRoot, file);
      return name in ownTextReaders ? [] : caughtTextsIn(readFileSync(file, 'utf8')).map((line) => `${name}: ${line}`);
    });
    expect(found).toEqual([]);
  });
});
