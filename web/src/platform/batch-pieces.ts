// A large batch read in pieces. The program hands a whole table of the shop
// to the page as its rows in pieces ("quor:ipc-piece": entries of one list,
// separated by commas), each read in a task of its own so the window keeps
// answering between them, then the plan ("quor:ipc-pieces": where the rows go
// and how many pieces came) and the batch without its rows, whose list at that
// path stands empty. Parsing 60 MB at once was most of a second on the page's
// only thread.

export type PiecePlan = { path: (string | number)[]; pieces: number };

/** The rows of the pieces so far; a piece that does not read spoils the batch. */
export class RowsInPieces {
  readonly rows: unknown[] = [];
  pieces = 0;
  spoiled = false;

  /** Reads a piece; with nobody waiting (`wanted` false) it is only counted, and the batch can answer nothing. */
  add(text: string, wanted: boolean): void {
    this.pieces += 1;
    if (this.spoiled) return;
    if (!wanted) {
      this.spoiled = true;
      return;
    }
    try {
      const piece: unknown = JSON.parse(`[${text}]`);
      for (const row of piece as unknown[]) this.rows.push(row);
    } catch {
      this.spoiled = true;
    }
  }
}

const isStep = (step: unknown) => typeof step === 'string' || (typeof step === 'number' && Number.isInteger(step) && step >= 0);

/** The plan's JSON text, or null when it is not one. */
export function readPlan(text: string): PiecePlan | null {
  try {
    const plan = JSON.parse(text) as Partial<PiecePlan> | null;
    if (!plan || !Array.isArray(plan.path) || !plan.path.every(isStep) || !Number.isInteger(plan.pieces)) return null;
    return { path: plan.path, pieces: plan.pieces! };
  } catch {
    return null;
  }
}

const isEmptyList = (value: unknown) => Array.isArray(value) && value.length === 0;

/**
 * The batch with the rows back at the plan's path, or undefined when they
 * cannot go there: a piece missing or unread, or no empty list at the path.
 */
export function putRowsBack(batch: unknown, plan: PiecePlan, rows: RowsInPieces): unknown {
  if (rows.spoiled || rows.pieces !== plan.pieces) return undefined;
  if (plan.path.length === 0) return isEmptyList(batch) ? rows.rows : undefined;
  let holder: unknown = batch;
  for (const [index, step] of plan.path.entries()) {
    if (holder === null || typeof holder !== 'object' || Array.isArray(holder) !== (typeof step === 'number')) return undefined;
    if (!Object.hasOwn(holder, step)) return undefined;
    const record = holder as Record<string | number, unknown>;
    if (index < plan.path.length - 1) {
      holder = record[step];
    } else {
      if (!isEmptyList(record[step])) return undefined;
      record[step] = rows.rows;
    }
  }
  return batch;
}
