// The back office may answer a refused request with a 2xx status and a body
// whose "isFailure" is true. Both clients read that as the failure it is, so a
// form keeps what was typed instead of showing it saved.

export function saysFailure(data: unknown): boolean {
  return data !== null && typeof data === 'object' && (data as { isFailure?: unknown }).isFailure === true;
}
