// Where an error report goes. There is no destination for reports yet, so
// sending always fails and the form says so instead of pretending success.

export type ErrorReport = {
  name: string;
  email: string;
  description: string;
  error: { message: string; stack?: string; name?: string; pathname: string };
};

export type SendErrorReport = (report: ErrorReport) => Promise<void>;

export const sendErrorReport: SendErrorReport = async () => {
  throw new Error('error reports have no destination');
};
