// The four faces of a create or edit page: loading, the error box with
// "Volver a intentar", the success box with its links, or the form.

import type { ReactNode } from 'react';
import { MessageAlert } from './alert';
import { Button } from './button';
import { SpinnerBox } from './feedback';
import type { EditError } from '@/lib/stores/create-edit-store';

export type FaceLink = { label: string; onClick: () => void };

export function FormPageFaces({
  isLoading,
  error,
  success,
  errorText,
  successText,
  successLinks,
  onRetry,
  children,
}: {
  isLoading: boolean;
  error: EditError;
  success: boolean;
  /** The sentence of the failure, given the code's message. */
  errorText: (message: string) => string;
  successText: string;
  successLinks: FaceLink[];
  onRetry: () => void;
  children: ReactNode;
}) {
  if (isLoading) return <SpinnerBox />;
  if (error.show)
    return (
      <div className="grid max-w-2xl gap-4">
        <MessageAlert variant="destructive" title="Error" message={errorText(error.message)} />
        <div>
          <Button onClick={onRetry}>Volver a intentar</Button>
        </div>
      </div>
    );
  if (success)
    return (
      <div className="grid max-w-2xl gap-4">
        <MessageAlert variant="success" title="¡Listo!" message={successText} />
        <div className="flex flex-wrap gap-2">
          {successLinks.map((link, index) => (
            <Button key={link.label} variant={index === 0 ? 'default' : 'outline'} onClick={link.onClick}>
              {link.label}
            </Button>
          ))}
        </div>
      </div>
    );
  return <>{children}</>;
}
