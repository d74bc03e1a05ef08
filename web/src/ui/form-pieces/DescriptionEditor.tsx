// The long description's rich-text editor, loaded when a form first shows it.

import { lazy, Suspense } from 'react';
import { SpinnerBox } from '../feedback';
import type { DescriptionEditorProps } from './TiptapEditor';

const TiptapEditor = lazy(async () => ({ default: (await import('./TiptapEditor')).TiptapEditor }));

export function DescriptionEditor(props: DescriptionEditorProps) {
  return (
    <Suspense fallback={<SpinnerBox />}>
      <TiptapEditor {...props} />
    </Suspense>
  );
}
