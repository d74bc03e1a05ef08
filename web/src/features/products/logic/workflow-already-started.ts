// A 500 whose text says the product's workflow already started means the
// change was stored and a workflow for it runs: the call counts as done.

const patterns = [/workflow.*already.*started/i, /already.?started.*workflow/i, /workflowexecutionalreadystarted/i];

type Failure = {
  status?: unknown;
  statusCode?: unknown;
  message?: unknown;
  userMessage?: unknown;
  response?: { status?: unknown; data?: unknown };
  originalError?: unknown;
};

const asText = (value: unknown) => (value === undefined || value === null ? '' : typeof value === 'string' ? value : JSON.stringify(value));

function statusOf(error: Failure): unknown {
  const original = error.originalError as { statusCode?: unknown; status?: unknown } | undefined;
  return error.response?.status ?? original?.statusCode ?? original?.status ?? error.statusCode ?? error.status;
}

export function isWorkflowAlreadyStarted(error: unknown): boolean {
  if (!error || typeof error !== 'object') return false;
  const failure = error as Failure;
  if (Number(statusOf(failure)) !== 500) return false;
  const text = [failure.response?.data, failure.originalError, failure.userMessage, failure.message].map(asText).join(' ');
  return patterns.some((pattern) => pattern.test(text));
}
