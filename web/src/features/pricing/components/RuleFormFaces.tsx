// The pieces every pricing-rule form page shares: the page frame, the edit
// page's read of its record, the save button and the faces after saving.

import type { ReactNode } from 'react';
import { Navigate, useNavigate, useParams } from 'react-router';
import { MessageAlert } from '@/ui/alert';
import { Button, LoadingButton } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { ErrorFace, SuccessFace } from '@/ui/ResultFaces';

type FrameTexts = { title: string; path: string };

type Info = { title: string; body: ReactNode };

export function RuleFormFrame({ texts, title, path, info, children }: { texts: FrameTexts; title: string; path: string; info?: Info; children: ReactNode }) {
  return (
    <div className="mx-auto grid max-w-4xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: texts.title, path: texts.path }, { name: title, path }]} />
      <PageHeader title={title} infoTitle={info?.title} infoBody={info?.body} />
      {children}
    </div>
  );
}

/** The edit page: the record named by the route, or back to the list when there is none. */
export function RuleEditPage<T extends { id: string }>({ texts, title, info, read, form }: { texts: FrameTexts & { readFailure: string }; title: string; info?: Info; read: { query: { isError: boolean; isLoading: boolean }; items: T[] }; form: (record: T) => ReactNode }) {
  const { id = '' } = useParams();
  const record = read.items.find((entry) => entry.id === id);
  let body;
  if (read.query.isError) body = <MessageAlert message={texts.readFailure} />;
  else if (read.query.isLoading) body = <SpinnerBox />;
  else if (!record) return <Navigate to={texts.path} replace />;
  else body = form(record);
  return (
    <RuleFormFrame texts={texts} title={title} info={info} path={`${texts.path}/editar/${encodeURIComponent(id)}`}>
      {body}
    </RuleFormFrame>
  );
}

/** The form's save button, at the right, spinning while the save runs. */
export function SubmitRow({ busy, children }: { busy: boolean; children: ReactNode }) {
  return (
    <div className="flex justify-end">
      <LoadingButton type="submit" loading={busy}>
        {children}
      </LoadingButton>
    </div>
  );
}

export type Outcome = { kind: 'form' } | { kind: 'success' } | { kind: 'failure'; message: string };

type OutcomeTexts = { path: string; created: string; edited: string; backToList: string; addAnother: string };

/** The success or failure face; null while the form shows. */
export function OutcomeFace({ outcome, editing, texts, onAnother, onRetry }: { outcome: Outcome; editing: boolean; texts: OutcomeTexts; onAnother: () => void; onRetry: () => void }) {
  const navigate = useNavigate();
  if (outcome.kind === 'failure') return <ErrorFace message={outcome.message} onRetry={onRetry} />;
  if (outcome.kind !== 'success') return null;
  return editing ? (
    <SuccessFace message={texts.edited}>
      <Button onClick={() => navigate(texts.path)}>{texts.backToList}</Button>
    </SuccessFace>
  ) : (
    <SuccessFace message={texts.created}>
      <Button variant="outline" onClick={() => navigate(texts.path)}>
        {texts.backToList}
      </Button>
      <Button onClick={onAnother}>{texts.addAnother}</Button>
    </SuccessFace>
  );
}
