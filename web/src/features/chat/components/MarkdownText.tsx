// An answer rendered as GitHub-flavoured Markdown. Answers carry web-search
// output, so raw HTML is never rendered, react-markdown's URL filter stays,
// images are not loaded and links open in the system browser, never here.

import { lazy, Suspense, type ComponentProps } from 'react';
import { loadMarkdown, loadMarkdownTables } from '@/lib/lazy-libraries';
import { open as openExternal } from '@/platform/shell';

const Markdown = lazy(async () => {
  const [{ default: ReactMarkdown }, { default: remarkGfm }] = await Promise.all([loadMarkdown(), loadMarkdownTables()]);
  function GfmMarkdown({ text }: { text: string }) {
    return (
      <ReactMarkdown
        remarkPlugins={[remarkGfm]}
        skipHtml
        components={{
          a: ({ href, children }: ComponentProps<'a'>) => (
            <a
              href={href}
              rel="noreferrer noopener"
              className="text-indigo-600 underline underline-offset-2 dark:text-indigo-300"
              onClick={(event) => {
                event.preventDefault();
                if (href) void openExternal(href).catch(() => undefined);
              }}
            >
              {children}
            </a>
          ),
          img: ({ alt }: ComponentProps<'img'>) => <span className="text-slate-500">{alt ? `[${alt}]` : ''}</span>,
          table: ({ children }: ComponentProps<'table'>) => (
            <div className="my-2 overflow-x-auto">
              <table className="w-full border-collapse text-sm">{children}</table>
            </div>
          ),
          th: ({ children, style }: ComponentProps<'th'>) => (
            <th style={style} className="border-b border-slate-300 bg-slate-50 px-3 py-1.5 text-left font-semibold dark:border-slate-600 dark:bg-slate-800">
              {children}
            </th>
          ),
          td: ({ children, style }: ComponentProps<'td'>) => (
            <td style={style} className="border-b border-slate-200 px-3 py-1.5 dark:border-slate-700">
              {children}
            </td>
          ),
        }}
      >
        {text}
      </ReactMarkdown>
    );
  }
  return { default: GfmMarkdown };
});

export function MarkdownText({ text }: { text: string }) {
  return (
    <div className="prose-chat grid gap-2 text-sm leading-relaxed [&_blockquote]:border-l-4 [&_blockquote]:border-slate-300 [&_blockquote]:pl-3 [&_code]:rounded [&_code]:bg-slate-100 [&_code]:px-1 [&_h1]:text-lg [&_h1]:font-semibold [&_h2]:text-base [&_h2]:font-semibold [&_h3]:font-semibold [&_hr]:border-slate-200 [&_ol]:list-decimal [&_ol]:pl-5 [&_pre]:overflow-x-auto [&_pre]:rounded-md [&_pre]:bg-slate-900 [&_pre]:p-3 [&_pre]:text-slate-100 [&_ul]:list-disc [&_ul]:pl-5 dark:[&_code]:bg-slate-800">
      <Suspense fallback={<p className="whitespace-pre-wrap">{text}</p>}>
        <Markdown text={text} />
      </Suspense>
    </div>
  );
}
