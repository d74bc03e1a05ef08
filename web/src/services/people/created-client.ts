// Which client a "Crear cliente nuevo" made. The creation answer names it by
// id; only without an id does the e-mail look-up run, and only for a typed
// e-mail: an empty one could match another client and sell to the wrong person.

export const createdClientMissing = 'No se pudo obtener el cliente creado';

export type CreatedClientLookup<T> = {
  answer: unknown;
  typedEmail: string;
  byId: (id: string) => Promise<T | undefined>;
  byEmail: (email: string) => Promise<T | undefined>;
  wait: (ms: number) => Promise<void>;
};

const lookupTries = 3;
const lookupGapMs = 1000;

/** The id the creation answered, if any (the client itself or its record under "buyer"). */
export function answeredClientId(answer: unknown): string | undefined {
  if (!answer || typeof answer !== 'object') return undefined;
  const record = answer as { id?: unknown; buyerId?: unknown; buyer?: { id?: unknown } | null };
  const id = record.buyer?.id ?? record.buyerId ?? record.id;
  return typeof id === 'string' && id ? id : undefined;
}

/** The new client, or an Error with the text the dialog shows. */
export async function findCreatedClient<T>({ answer, typedEmail, byId, byEmail, wait }: CreatedClientLookup<T>): Promise<T> {
  const id = answeredClientId(answer);
  const email = typedEmail.trim();
  for (let attempt = 0; attempt < lookupTries; attempt += 1) {
    // The list read may lag the write: the e-mail look-up waits before each try,
    // the read by id only before a retry.
    if (!id || attempt > 0) await wait(lookupGapMs);
    const found = id ? await byId(id) : email ? await byEmail(email) : undefined;
    if (found) return found;
    if (!id && !email) break;
  }
  throw new Error(createdClientMissing);
}
